// The handler table: each command runs what its feature registered, and a
// command cannot get a second handler by mistake.

#include "gui/widgets/CommandHandlers.h"

#include <QTest>

#include <stdexcept>
#include <vector>

using vordex::CommandId;
using vordex::gui::CommandHandlers;

// Checks a CommandHandlers table on its own, with small lambdas that record their calls, so that
// run() and has() can be judged for registered and unregistered commands, and a repeated add()
// must throw while the first handler stays in place.
class CommandHandlersTest : public QObject {
    Q_OBJECT
private slots:
    void runsTheRegisteredHandler()
    {
        CommandHandlers handlers;
        std::vector<CommandId> ran;
        handlers.add(CommandId::AElkuld, [&ran] { ran.push_back(CommandId::AElkuld); });
        handlers.add(CommandId::ACodes, [&ran] { ran.push_back(CommandId::ACodes); });
        QVERIFY(handlers.run(CommandId::ACodes));
        QVERIFY(handlers.run(CommandId::AElkuld));
        QVERIFY(!handlers.run(CommandId::AFogad));
        QVERIFY(handlers.has(CommandId::AElkuld));
        QVERIFY(!handlers.has(CommandId::AFogad));
        // The order is that of the run() calls, ACodes first, not that of registration; AFogad,
        // which has no handler, leaves no entry.
        QCOMPARE(ran, (std::vector{CommandId::ACodes, CommandId::AElkuld}));
    }

    void aSecondHandlerIsRefused()
    {
        CommandHandlers handlers;
        int first = 0;
        handlers.add(CommandId::AFeldolgoz, [&first] { ++first; });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, handlers.add(CommandId::AFeldolgoz, [] {}));
        handlers.run(CommandId::AFeldolgoz);
        QCOMPARE(first, 1);
    }
};

QTEST_APPLESS_MAIN(CommandHandlersTest)
#include "CommandHandlersTest.moc"
