#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of something that can fail: a value, or a short human reason why there is none.
template <class T> class [[nodiscard]] Result {
  public:
    static Result success(T value) { return Result(std::move(value), {}); }
    static Result failure(QString why) { return Result(std::nullopt, std::move(why)); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const QString& error() const { return m_error; }

  private:
    Result(std::optional<T> value, QString why) : m_value(std::move(value)), m_error(std::move(why)) {}
    std::optional<T> m_value;
    QString m_error;
};

// A step that gives nothing back but may fail with a reason.
class [[nodiscard]] Status {
  public:
    static Status success() { return Status({}); }
    static Status failure(QString why) { return Status(std::move(why)); }

    bool ok() const { return m_error.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return m_error; }

  private:
    explicit Status(QString why) : m_error(std::move(why)) {}
    QString m_error;
};
