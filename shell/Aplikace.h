#pragma once
// The application object: the one place where an error that a command could not handle
// itself ends that command. Its text is shown in a message window and the program goes on.
#include <QApplication>

class KoldravaAplikace : public QApplication {
public:
    KoldravaAplikace(int& argc, char** argv);
    bool notify(QObject* prijemce, QEvent* udalost) override;
};
