/*
 * Builds a fixed-size, application-modal dialog showing one serialized preset's current values,
 * with three entries for new ones. It filters key events of itself and of each child present at
 * construction. Each key release enables OK only while the new XNAME is not empty. Accepting
 * builds the rewrite, asks for a target file, then saves; a failure shows an error and leaves the
 * dialog open.
 */
#include "ui/xnamedialog.h"

#include "slots/writing/xnametool.h"
#include "ui/dialogs.h"
#include "ui/nameentryrule.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The width a title bar needs to show `window`'s title whole: the title in bold, as most title bars draw it,
// beside room for the window's icon and its buttons.
int titleBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    // Example: a bold title 200 pixels wide with a title bar height of 20 gives 200 + 4 × 24 + 24
    // = 320.
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 4 * qMax(button, 24) + 24;
}

} // namespace

XnameDialog::XnameDialog(QString openSerPresetFile, serpreset::SerPreset preset, QString openProfile, Dialogs& dialogs,
                         QWidget* parent)
    : QDialog(parent), m_openSerPresetFile(std::move(openSerPresetFile)), m_preset(std::move(preset)),
      m_openProfile(std::move(openProfile)), m_dialogs(dialogs) {
    setObjectName(u"xnameDialog"_s);
    setWindowTitle(tr("Change serialized preset XNAME"));
    setWindowModality(Qt::ApplicationModal);
#ifdef Q_OS_WIN
    setWindowFlag(Qt::Tool);
#endif

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);

    // Plain text, so values from the file show as written even when they contain markup
    // characters.
    grid->addWidget(plainLabel(tr("Current XNAME/MODEL: %1").arg(m_preset.xname), this), 0, 0, 1, 3);
    grid->addWidget(plainLabel(tr("Current frontend: %1").arg(m_preset.frontend), this), 1, 0, 1, 3);
    grid->addWidget(plainLabel(tr("Current pvehicle: %1").arg(m_preset.pvehicle), this), 2, 0, 1, 3);
    // An empty label whose 5-pixel top and bottom margins make the gap before the new values,
    // since vertical spacing is zero.
    auto* spacer = new QLabel(this);
    spacer->setContentsMargins(0, 5, 0, 5);
    grid->addWidget(spacer, 3, 0);

    auto entry = [this](const QString& name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    m_newXname = entry(u"newXnameEntry"_s);
    m_newFrontend = entry(u"newFrontendEntry"_s);
    m_newPvehicle = entry(u"newPvehicleEntry"_s);
    attachNameEntryRule(m_newXname);
    grid->addWidget(plainLabel(tr("New XNAME/MODEL:"), this), 4, 0, 1, 3);
    grid->addWidget(m_newXname, 5, 0, 1, 3);
    grid->addWidget(plainLabel(tr("New frontend:"), this), 6, 0, 1, 3);
    grid->addWidget(m_newFrontend, 7, 0, 1, 3);
    grid->addWidget(plainLabel(tr("New pvehicle:"), this), 8, 0, 1, 3);
    grid->addWidget(m_newPvehicle, 9, 0, 1, 3);

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(u"okBtn"_s);
    // OK starts disabled; chgSerPreXnameOkToggle, run on key releases, is what enables it.
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(u"cancelBtn"_s);
    // Return is this dialog's own binding, never a default button's.
    for (QPushButton* button : {m_ok, cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    grid->addWidget(m_ok, 10, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(cancel, 10, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Ten pixels beyond the button's height set the buttons apart from the last entry.
    grid->setRowMinimumHeight(10, m_ok->sizeHint().height() + 10);
    connect(m_ok, &QPushButton::clicked, this, &XnameDialog::chgSerPreXnameOk);
    connect(cancel, &QPushButton::clicked, this, &XnameDialog::chgSerPreXnameCancel);

    // Keys act whichever widget of the dialog has the focus.
    installEventFilter(this);
    // Only children existing now are filtered, so a widget added later would not get this key
    // handling.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // At least 300 pixels wide, and wide enough for the title. The entries keep the width they have in a dialog
    // as wide as its texts; what the title adds is margin beside them.
    const QSize natural = sizeHint().expandedTo(QSize(300, 200));
    const QMargins margins = grid->contentsMargins();
    for (QLineEdit* edit : {m_newXname, m_newFrontend, m_newPvehicle})
        edit->setFixedWidth(natural.width() - margins.left() - margins.right());
    setFixedSize(qMax(natural.width(), titleBarWidth(*this)), natural.height());
    m_newXname->setFocus();
}

void XnameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set again once the dialog is on screen; the constructor's setFocus happens before
    // it is shown.
    activateWindow();
    m_newXname->setFocus(Qt::ActiveWindowFocusReason);
}

bool XnameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // On release the key has already changed the entry's text, so the state follows what was
        // just typed or deleted; the release is then passed on.
        chgSerPreXnameOkToggle();
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting ShortcutOverride keeps these keys from being taken as shortcuts, so their
            // KeyPress reaches this filter.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            // Escape always cancels; Return and Enter accept only while m_returnBound, and are
            // consumed either way.
            if (key == Qt::Key_Escape)
                chgSerPreXnameCancel();
            else if (m_returnBound)
                chgSerPreXnameOk();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void XnameDialog::chgSerPreXnameOkToggle() {
    m_returnBound = !m_newXname->text().isEmpty();
    m_ok->setEnabled(m_returnBound);
}

void XnameDialog::chgSerPreXnameOk() {
    // The rewrite is built before a file is asked for, so bad input fails without a save dialog.
    const auto rewritten = xnametool::buildRewrite(m_openSerPresetFile, m_preset, m_newXname->text(),
                                                   m_newFrontend->text(), m_newPvehicle->text());
    if (!rewritten) {
        showError(rewritten.error());
        return;
    }
    const QString target = m_dialogs.saveFile(this, tr("Save NFSMW serialized preset as..."),
                                              FileFilters::serializedPreset(), QString(), u"bin"_s, QString());
    // An empty target returns with the dialog still open and no error shown.
    if (target.isEmpty())
        return;
    if (Status written = xnametool::saveRewrite(target, *rewritten, m_openProfile); !written) {
        showError(written.error());
        return;
    }
    // The dialog closes only after the rewrite was saved.
    accept();
}

void XnameDialog::chgSerPreXnameCancel() {
    reject();
}

void XnameDialog::showError(const QString& text) {
    m_dialogs.error(this, tr("Error"), text);
}
