#pragma once

#include <functional>
#include <optional>

// The window's thread waiting for what is not its own to give (another program's lock, a read on a thread of its
// own): whoever waits tells at each turn of the wait, and once when it is over. The window, the one observer of the
// process, shows a busy pointer and a word for what it waits for, and lets itself be drawn meanwhile while the
// user's input waits. Nothing waits on the window's thread without telling this.
class BusyWait {
  public:
    enum class For {
        AnotherProgram, // another Slotmark window (or copy) holds the lock
        Names,          // the names file being read
        Merge,          // a names file to merge being read
    };
    using Observer = std::function<void(std::optional<For> waiting)>;
    static void setObserver(Observer observer);

    // One wait: turn() at each turn (at least every few tenths of a second), told over when it ends.
    class [[nodiscard]] Scope {
      public:
        explicit Scope(For what) : m_what(what) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
        void turn();

      private:
        For m_what;
        bool m_told = false;
    };
};
