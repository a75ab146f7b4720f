#include "ui/restoredialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RestoreDialog::RestoreDialog(int slotNumber, const QList<Line>& lines, QWidget* parent)
    : QDialog(parent), m_lines(lines) {
    setObjectName(u"restoreDialog"_s);
    setWindowTitle(u"Restore slot %1 from a backup"_s.arg(slotNumber));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* hint = new QLabel(u"Choose the preset to put back into slot %1. The slot's current file is kept as a new "
                            u"backup first; the chosen backup stays where it is."_s.arg(slotNumber),
                            this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_list = new QListWidget(this);
    m_list->setObjectName(u"backupListbox"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Line& line : m_lines) {
        auto* item = new QListWidgetItem(line.text, m_list);
        if (!line.choosable)
            item->setFlags(Qt::NoItemFlags);
    }
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(u"Restore"_s, QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(u"restoreBtn"_s);
    m_restore->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelBtn"_s);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_restore->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RestoreDialog::choose);
    connect(m_restore, &QPushButton::clicked, this, &RestoreDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(sizeHint().expandedTo(QSize(520, 300)));
}

void RestoreDialog::choose() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_lines.size() || !m_lines[row].choosable || m_list->selectedItems().isEmpty())
        return;
    m_chosen = m_lines[row].path;
    accept();
}
