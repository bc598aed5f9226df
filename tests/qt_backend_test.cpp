/*
 * Tests the Qt backend end to end on Qt's offscreen platform. One global environment makes a
 * single QtBackend for the run, and each QtBackendTest builds a TestApp (a File, Edit and Help
 * menu tree) and a TestWindow (a default push button and two radio buttons) through the model,
 * then checks that the Qt side follows the model and reports back to it: size, flags, menus,
 * pixels, keys, mouse, moves, teardown and Run's status. OwnTitleBarTest switches on the
 * self-drawn title bar before the window is built. StandInTest and its subclasses put an
 * executable named xdg-open first on PATH in a temporary folder, to watch how OpenURL starts,
 * judges and reaps the browser command. The remaining plain tests cover fonts, painting at
 * fractional device scales, key repeat, the teardown guard and the SIGCHLD reset at start-up.
 */
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_browser.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/qt_key_repeat.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_teardown_guard.h"
#include "platform/qt/qt_title_bar.h"
#include "platform/qt/qt_window_peer.h"
#include "platform/runtime.h"
#include "platform/user_actions.h"
#include "platform/window.h"

#include "ink_runs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Where gtest finds it for a failed comparison of positions.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing_support::runsOf;

// One QApplication for the whole run, on the offscreen platform. The run starts as a launcher
// may start the program, with SIGCHLD ignored, which the backend's start-up has to undo for any
// child's exit to be read.
class QtEnvironment : public testing::Environment {
public:
    // Dereferences the backend made in SetUp, so it is only valid while the global environment is
    // up; gtest sets that up before any fixture's SetUp calls this.
    static qt::QtBackend& Backend() { return *backend_; }

    void SetUp() override
    {
        // Set before the backend is made, because Qt reads QT_QPA_PLATFORM when its application
        // object starts; the final 1 overwrites any platform the shell had chosen, so no display
        // is needed.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Ignored before the backend exists, so the backend's start-up meets the state that
        // InheritedStartTest relies on: if start-up left SIGCHLD ignored, the kernel would reap
        // children itself and no exit status could be read.
        std::signal(SIGCHLD, SIG_IGN);
        // The backend gets argc and argv by reference from static storage; Qt requires both to
        // stay valid for as long as its application object lives.
        backend_ = std::make_unique<qt::QtBackend>(argc_, argv_);
    }
    // Destroys the backend after the last test, while gtest is still running, rather than during
    // static destruction.
    void TearDown() override { backend_.reset(); }

private:
    // Static, so the static Backend() can reach it without an instance of the environment.
    static inline std::unique_ptr<qt::QtBackend> backend_;
    // A writable char array, because Qt's application constructor takes char** rather than const
    // char**.
    static inline char name_[] = "brindlex_qt_tests";
    static inline char* argv_[] = {name_, nullptr};
    static inline int argc_ = 1;
};

// gtest takes ownership of the environment; the constant exists only so that the registration runs
// during static initialization, before main runs the tests.
[[maybe_unused]] testing::Environment* const kQtEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

// The window's background, which the pixel tests expect wherever nothing was drawn; it differs
// from kInk in every channel, so each pixel is clearly one or the other.
const Color kBack = RGB(10, 120, 30);
const Color kInk = RGB(200, 0, 0);

// Makes a menu item with no children; Name is the key that Lookup and AddMenuHandler use, and Text
// is what the QAction shows.
std::shared_ptr<MenuItem> Item(const String& name, const String& text)
{
    auto item = std::make_shared<MenuItem>();
    item->Name = name;
    item->Text = text;
    return item;
}

// Holds the menu tree that every window in these tests gets. It also counts how often File New is
// chosen and can disable Copy when a menu opens.
class TestApp : public Application {
public:
    TestApp()
    {
        MenuBar = std::make_shared<platform::MenuBar>();
        auto file = Item("FileMenu", "File");
        file->Append(Item("FileNew", "New Quiz"));
        // An item whose text is "-" becomes a separator action, as MenuBarFollowsTheMenuTree
        // checks.
        file->Append(Item("FileSep", "-"));
        file->Append(Item("FileQuit", "Quit"));
        auto edit = Item("EditMenu", "Edit");
        edit->Append(Item("EditCopy", "Copy"));
        auto help = Item("HelpMenu", "Help");
        help->Append(Item("HelpAbout", "About Brindlex"));
        MenuBar->Append(file);
        MenuBar->Append(edit);
        MenuBar->Append(help);
        // Returning true marks the choice as handled; newChosen lets a test see that one trigger
        // ran the handler exactly once.
        AddMenuHandler("FileNew", [this] {
            ++newChosen;
            return true;
        });
        // Throws from a handler on purpose: RunReturnsTheQuitStatus triggers Copy and expects Run
        // to return 1 and exactly one unhandled report of class NilObjectException.
        AddMenuHandler("EditCopy", []() -> bool { throw NilObjectException("nothing to copy"); });
    }

    // Called by the backend when a menu is about to show; with disableCopy set, it switches Copy
    // off so the test can see the change reach the QAction.
    void Event_EnableMenuItems() override
    {
        if (disableCopy)
            MenuBar->Lookup("EditCopy")->Enabled = false;
    }

    int newChosen = 0;
    bool disableCopy = false;
};

// A window whose layout, controls, painting and event handlers are fixed, so that the Qt side can
// be checked against known values.
class TestWindow : public Window {
public:
    explicit TestWindow(std::shared_ptr<platform::MenuBar> menus) : menus_(std::move(menus)) {}

    String ClassName() const override { return "test.Window"; }

    // The content checks expect exactly this 511 x 306 content size. MinimizeButton is false so
    // that the flags check finds no minimize hint, and the menus are the application's own tree.
    void Layout() override
    {
        Width = 511;
        Height = 306;
        Title = "Quiz";
        HasBackColor = true;
        BackColor = kBack;
        MinimizeButton = false;
        MenuBar = menus_;
    }

    // One default push button at (300, 250) and two radio buttons at (20, 200) and (20, 230); the
    // first radio starts checked. Each Action only counts, so the click and key tests can compare
    // the counts.
    void CreateControls() override
    {
        button = New<PushButton>();
        button->Left = 300;
        button->Top = 250;
        button->Width = 90;
        button->Height = 24;
        button->Caption = "Next";
        button->Default = true;
        button->Action = [this](PushButton&) { ++presses; };
        AddControl("NextButton", button);
        for (int i = 0; i < 2; ++i) {
            radios[i] = New<RadioButton>();
            radios[i]->Index = i;
            radios[i]->Left = 20;
            radios[i]->Top = 200 + 30 * i;
            radios[i]->Width = 150;
            radios[i]->Caption = i == 0 ? "First answer" : "Second answer";
            radios[i]->Value = i == 0;
            radios[i]->Action = [this, i](RadioButton&) { ++selections[i]; };
            // Both radios go in under the same name "Answer", told apart by Index; ClickTest shows
            // that checking one unchecks the other.
            AddControl("Answer", radios[i]);
        }
    }

    // Draws the shapes that PaintingIsPixelExact checks pixel by pixel. For example, DrawRect(10,
    // 10, 5, 4) outlines x 10 to 14 and y 10 to 13, the right edge being left + width - 1; the
    // rects of width 0 or height 0 draw nothing.
    void Event_Paint(Graphics& g, const std::vector<Rect>&) override
    {
        g.ForeColor = kInk;
        g.DrawRect(10, 10, 5, 4);
        g.DrawRect(20, 10, 0, 4);
        g.DrawRect(24, 10, 4, 0);
        g.DrawLine(40, 10, 46, 13);
        g.PenWidth = 2;
        // A 2-pixel pen on a vertical line from (60, 10) to (60, 20) inks x 60 and 61 and reaches
        // down to y 21, one row past the end point, as the pixel list expects.
        g.DrawLine(60, 10, 60, 20);
        g.PenWidth = 1;
        g.FillOval(80, 10, 2, 2);
        g.FillOval(100, 10, 10, 8);
        g.TextFont = "System";
        g.TextSize = 16;
        g.DrawString("Hi", 150, 40);
    }

    // Returns true so the press counts as handled; the test compares the recorded coordinates with
    // where the event landed in the content widget.
    bool Event_MouseDown(Integer x, Integer y) override
    {
        mouseDowns.push_back({x, y});
        return true;
    }

    // Returns false, leaving the key unhandled; in that case the key test expects Return and
    // keypad Enter to press the default button as well.
    bool Event_KeyDown(const String& key) override
    {
        keys.push_back(key);
        return false;
    }

    std::shared_ptr<PushButton> button;
    std::shared_ptr<RadioButton> radios[2];
    int presses = 0;
    int selections[2] = {0, 0};
    std::vector<String> keys;
    std::vector<std::pair<Integer, Integer>> mouseDowns;

private:
    std::shared_ptr<platform::MenuBar> menus_;
};

class QtBackendTest : public testing::Test {
protected:
    // The order matters: the backend is set first, the application is registered next, and the
    // window is built last because it takes the application's menu tree and gets its Qt peer in
    // Constructor. The assertion stops the test if no content widget was made.
    void SetUp() override
    {
        SetBackend(&QtEnvironment::Backend());
        app = std::make_shared<TestApp>();
        RuntimeRegisterAppObject(app);
        window = std::make_shared<TestWindow>(app->MenuBar);
        window->Constructor();
        ASSERT_NE(qt::ContentOf(*window), nullptr);
    }

    // Checks the unhandled-report count before anything is released; each test sets
    // expectedReports to the number of reports it provokes. The window goes before the application
    // and the runtime reset.
    void TearDown() override
    {
        EXPECT_EQ(UnhandledReports().size(), expectedReports);
        window.reset();
        app.reset();
        ResetRuntime();
    }

    QWidget& content() const { return *qt::ContentOf(*window); }
    QMainWindow& main() const { return *qt::MainWindowOf(*window); }
    QAbstractButton& widget(const Control& control) const { return *qt::WidgetOf(control); }
    // Grabs only the content widget, not the menu bar, so pixel coordinates in the image are the
    // window's own drawing coordinates.
    QImage grab() const { return content().grab().toImage(); }

    std::shared_ptr<TestApp> app;
    std::shared_ptr<TestWindow> window;
    std::size_t expectedReports = 0;
};

TEST_F(QtBackendTest, ContentIsExactlyTheWindowSizeBelowAFixedMenuBar)
{
    EXPECT_EQ(content().size(), QSize(511, 306));
    EXPECT_EQ(grab().size(), QSize(511, 306));
    // The content's top edge, mapped into the main window, lies exactly at the menu bar's height,
    // so it sits directly below the bar.
    EXPECT_EQ(content().mapTo(&main(), QPoint(0, 0)).y(), main().menuBar()->height());
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(main().minimumSize(), main().maximumSize());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().windowTitle(), "Quiz");

    // No maximize hint for a fixed-size window, and no minimize hint because Layout set
    // MinimizeButton to false; the close box stays.
    const Qt::WindowFlags flags = main().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(QtBackendTest, MenuBarFollowsTheMenuTree)
{
    QStringList titles;
    for (QAction* action : main().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Help"}));

    QMenu* file = main().menuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* action : file->actions())
        items << (action->isSeparator() ? QStringLiteral("<separator>") : action->text());
    EXPECT_EQ(items, QStringList({"New Quiz", "<separator>", "Quit"}));
    // The separator item gets its own QAction, the second one in the File menu, so a later change
    // to the item still has an action to reach.
    EXPECT_EQ(qt::ActionOf(*app->MenuBar->Lookup("FileSep")), file->actions().at(1));
}

TEST_F(QtBackendTest, ChoosingAnItemRunsItsHandler)
{
    // trigger() runs the handler synchronously, so the count can be checked right after it without
    // running the event loop.
    qt::ActionOf(*app->MenuBar->Lookup("FileNew"))->trigger();
    EXPECT_EQ(app->newChosen, 1);
}

TEST_F(QtBackendTest, OpeningAMenuLetsTheApplicationEnableItsItems)
{
    app->disableCopy = true;
    QAction* copy = qt::ActionOf(*app->MenuBar->Lookup("EditCopy"));
    ASSERT_TRUE(copy->isEnabled());
    // Emitting aboutToShow by hand, without opening the menu, is enough for the backend to ask the
    // application to enable its items.
    emit qt::ActionOf(*app->MenuBar->Lookup("EditMenu"))->menu()->aboutToShow();
    EXPECT_FALSE(copy->isEnabled());
}

// One expected pixel: what names it in failure messages, and inked chooses whether kInk or kBack
// is expected at (x, y).
struct Pixel {
    const char* what;
    int x, y;
    bool inked;
};

TEST_F(QtBackendTest, PaintingIsPixelExact)
{
    const Pixel pixels[] = {
        {"rect top left", 10, 10, true},
        {"rect top right", 14, 10, true},
        {"rect bottom left", 10, 13, true},
        {"rect bottom right", 14, 13, true},
        {"rect left side", 10, 12, true},
        {"rect right side", 14, 11, true},
        {"rect inside", 12, 11, false},
        {"right of rect", 15, 10, false},
        {"right of rect bottom", 15, 13, false},
        {"below rect", 10, 14, false},
        {"below rect right", 14, 14, false},
        {"rect of width 0", 20, 10, false},
        {"left of rect of width 0", 19, 10, false},
        {"rect of height 0", 24, 10, false},
        {"above rect of height 0", 24, 9, false},
        {"line start", 40, 10, true},
        {"line end", 46, 13, true},
        {"before line start", 39, 10, false},
        {"past line end", 47, 13, false},
        {"2-px line at x", 60, 15, true},
        {"2-px line at x+1", 61, 15, true},
        {"2-px line end hangs down", 61, 21, true},
        {"right of 2-px line", 62, 15, false},
        {"left of 2-px line", 59, 15, false},
        {"below 2-px line", 60, 22, false},
        {"2x2 oval top left", 80, 10, true},
        {"2x2 oval top right", 81, 10, true},
        {"2x2 oval bottom left", 80, 11, true},
        {"2x2 oval bottom right", 81, 11, true},
        {"right of 2x2 oval", 82, 10, false},
        {"below 2x2 oval", 80, 12, false},
        {"left of 2x2 oval", 79, 11, false},
        {"oval corner stays empty", 100, 10, false},
    };
    const QImage image = grab();
    // Compares plain rgb values, because the grabbed image and the colours could otherwise differ
    // only in alpha.
    const QRgb ink = qt::ToQColor(kInk).rgb(), back = qt::ToQColor(kBack).rgb();
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.inked ? ink : back) << p.what << " at " << p.x << "," << p.y;
    // A point far from every shape, which must keep the background colour.
    EXPECT_EQ(image.pixel(250, 120), back) << "background";

    // Joins one-pixel rects for every inked pixel in a 20 x 20 area around the oval, giving the
    // ink's bounding box; 10 x 8 at (100, 10) means that the filled oval covers exactly its rect.
    QRect oval;
    for (int y = 5; y < 25; ++y)
        for (int x = 95; x < 115; ++x)
            if (image.pixel(x, y) == ink)
                oval |= QRect(x, y, 1, 1);
    EXPECT_EQ(oval, QRect(100, 10, 10, 8)) << "10 x 8 oval";

    // "Hi" at baseline 40 has no descender: ink above the baseline, none below it.
    auto inkInRows = [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = 148; x < 180; ++x)
                if (image.pixel(x, y) != back)
                    return true;
        return false;
    };
    // Rows 28 to 39 lie above the baseline at 40 and must hold the letters; rows 41 to 60 lie
    // below it, and "Hi" has no descender to reach them. Row 40 itself is not looked at.
    EXPECT_TRUE(inkInRows(28, 39));
    EXPECT_FALSE(inkInRows(41, 60));
}

// Keeps only the second member of each run, its length; the runs are (start, length) pairs, as the
// structured bindings further down read them.
std::vector<int> Lengths(const std::vector<std::pair<int, int>>& runs)
{
    std::vector<int> lengths;
    for (const auto& run : runs)
        lengths.push_back(run.second);
    return lengths;
}

// On a device with a fractional scale a logical edge can fall inside a device pixel; a line of
// one logical width still keeps one device width wherever it lies, and areas side by side meet.
class DeviceScaleTest : public testing::TestWithParam<double> {};

// Draws in logical units onto an image whose device pixel ratio is the scale, then measures runs
// of ink in device pixels; at 1.25 the image is ceil(325) x ceil(125), that is 325 x 125.
TEST_P(DeviceScaleTest, LinesKeepOneWidthAndNeighboursMeet)
{
    const double scale = GetParam();
    QImage image(QSize(int(std::ceil(260 * scale)), int(std::ceil(100 * scale))), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        qt::QtGraphics g(painter);
        g.ForeColor = kInk;
        for (int i = 0; i < 10; ++i)
            g.DrawLine(10, 10 + 3 * i, 60, 10 + 3 * i);
        // Bars side by side, each top a row lower, as a histogram draws them.
        for (int i = 0; i < 10; ++i)
            g.DrawRect(70 + 10 * i, 10 + i, 10, 60 - i);
        g.PenWidth = 2;
        for (int i = 0; i < 10; ++i)
            g.DrawLine(180 + 5 * i, 10, 180 + 5 * i, 40);
        g.PenWidth = 1;
        g.FillOval(180, 50, 40, 40);
    }
    const QRgb ink = qt::ToQColor(kInk).rgb();
    // A logical coordinate rounded to its device pixel, half up: at 1.25, device(30) = floor(37.5
    // + 0.5) = 38. weight is one logical pixel in device pixels: 1 at 1.0 and 1.25, 2 at 1.5 and
    // 2.0.
    const auto device = [scale](int v) { return int(std::floor(v * scale + 0.5)); };
    const int weight = std::max(1, int(std::lround(scale)));
    const auto inkDown = [&](int x) { return runsOf(0, image.height(), [&](int y) { return image.pixel(x, y) == ink; }); };
    const auto inkAcross = [&](int y) { return runsOf(0, image.width(), [&](int x) { return image.pixel(x, y) == ink; }); };

    // The column at logical x 30 crosses the ten horizontal lines at y 10, 13, ..., 37; each must
    // be one run exactly weight long, so no line is thinner or thicker for where it falls.
    const std::vector<int> lines = Lengths(inkDown(device(30)));
    EXPECT_EQ(lines, std::vector<int>(10, weight)) << "lines one row apart, one above the other";

    // Column 75 + 10i lies inside bar i, which spans 70 + 10i to 79 + 10i; the first run there is
    // that bar's top edge, and it must be weight long.
    std::vector<int> tops;
    for (int i = 0; i < 10; ++i) {
        const auto runs = inkDown(device(75 + 10 * i));
        ASSERT_FALSE(runs.empty());
        tops.push_back(runs.front().second);
    }
    EXPECT_EQ(tops, std::vector<int>(10, weight)) << "bar tops";
    // The row at logical y 45 crosses all ten bars. Their 20 sides make 11 runs, because the right
    // side of one bar touches the left side of the next: one lone side at each end and nine pairs
    // between them.
    std::vector<int> sides = Lengths(inkAcross(device(45)));
    ASSERT_EQ(sides.size(), 11u) << "the sides of neighbouring bars meet without a gap";
    EXPECT_EQ(sides.front(), weight);
    EXPECT_EQ(sides.back(), weight);
    EXPECT_EQ(std::vector<int>(sides.begin() + 1, sides.end() - 1), std::vector<int>(9, 2 * weight))
        << "each pair of sides that meet";

    // A 2-pixel line in device pixels: lround(2 * 1.25) = 3 and lround(2 * 1.5) = 3, and never
    // less than 1.
    const int wide = std::max(1, int(std::lround(2 * scale)));
    // Row 25 also crosses the horizontal line at y 25 and the bars, all of them left of x 180;
    // keeping only the runs that start at or after device(180) leaves the ten vertical 2-pixel
    // lines.
    const auto wideLines = inkAcross(device(25));
    std::vector<int> wideLengths;
    for (const auto& [start, length] : wideLines)
        if (start >= device(180))
            wideLengths.push_back(length);
    EXPECT_EQ(wideLengths, std::vector<int>(10, wide)) << "2-pixel lines";

    // The oval's rows tile: a column through it is one run from its top to its bottom.
    const auto oval = inkDown(device(200));
    ASSERT_FALSE(oval.empty());
    EXPECT_EQ(oval.back().first, device(50));
    EXPECT_EQ(oval.back().second, device(90) - device(50));
}

// Names each instance after the scale in percent, for example Scale125, since a parameter name may
// not contain a dot.
INSTANTIATE_TEST_SUITE_P(Scales, DeviceScaleTest, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(int(std::lround(info.param * 100)));
                         });

// A tall letter I drawn without antialiasing: a serif face has feet wider than its stem.
bool HasSerifs(const String& family)
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font = qt::FontFor(family, 60);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, 70), "I");
    }
    auto inkWidth = [&](int y) {
        int width = 0;
        for (int x = 0; x < image.width(); ++x)
            width += image.pixel(x, y) == qRgb(0, 0, 0);
        return width;
    };
    // Starts just above the baseline and climbs to the lowest row with ink, which for a serif face
    // is the foot.
    int lastInkRow = 69;
    while (lastInkRow > 0 && inkWidth(lastInkRow) == 0)
        --lastInkRow;
    // The foot must be more than 4 pixels wider than row 45, which lies in the stem, to count as a
    // serif; a sans face has nearly equal widths there.
    return inkWidth(lastInkRow) > inkWidth(45) + 4;
}

// Times in either case must resolve to a serif face, and Geneva, System and arial to sans faces;
// on failure the message shows the family that was actually picked.
TEST(QtFontTest, NamesFallToTheirKindOfFace)
{
    const struct {
        const char* family;
        bool serif;
    } cases[] = {{"Times", true}, {"times", true}, {"Geneva", false}, {"System", false}, {"arial", false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasSerifs(c.family), c.serif) << c.family << " -> " << QFontInfo(qt::FontFor(c.family, 60)).family().toStdString();
    // A fractional size such as 12.4 becomes a whole pixel size, 12.
    EXPECT_EQ(qt::FontFor("Geneva", 12.4).pixelSize(), 12);
    // "System" resolves to the application's default font family.
    EXPECT_EQ(qt::FontFor("System", 12).family(), QApplication::font().family());
}

// One model change and its check: change alters the model, and shown reads the Qt widget or action
// afterwards; what names the instance.
struct ModelChange {
    const char* what;
    std::function<void(TestWindow&)> change;
    std::function<bool(TestWindow&)> shown;
    friend void PrintTo(const ModelChange& c, std::ostream* os) { *os << c.what; }
};

class ModelChangeTest : public QtBackendTest, public testing::WithParamInterface<ModelChange> {};

TEST_P(ModelChangeTest, ReachesTheQtWidget)
{
    GetParam().change(*window);
    // Runs queued events once, so that a change the backend applies after a posted event has
    // reached Qt before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(GetParam().shown(*window));
}

QAbstractButton& WidgetOf(const Control& control) { return *qt::WidgetOf(control); }
// Looks the item up in the window's menu tree, which is the application's, and returns the QAction
// that the backend made for it.
QAction& ActionOf(TestWindow& w, const char* item) { return *qt::ActionOf(*w.MenuBar.get()->Lookup(item)); }

INSTANTIATE_TEST_SUITE_P(
    All, ModelChangeTest,
    testing::Values(
        ModelChange{"ButtonHidden", [](TestWindow& w) { w.button->Visible = false; },
                    [](TestWindow& w) { return WidgetOf(*w.button).isHidden(); }},
        ModelChange{"ButtonDisabled", [](TestWindow& w) { w.button->Enabled = false; },
                    [](TestWindow& w) { return !WidgetOf(*w.button).isEnabled(); }},
        ModelChange{"ButtonCaption", [](TestWindow& w) { w.button->Caption = "Save & go"; },
                    [](TestWindow& w) { return WidgetOf(*w.button).text() == "Save && go"; }},
        ModelChange{"ButtonGeometry",
                    [](TestWindow& w) {
                        w.button->Left = 5;
                        w.button->Top = 6;
                        w.button->Width = 70;
                        w.button->Height = 30;
                    },
                    [](TestWindow& w) { return WidgetOf(*w.button).geometry() == QRect(5, 6, 70, 30); }},
        ModelChange{"CheckedRadioCleared", [](TestWindow& w) { w.radios[0]->Value = false; },
                    [](TestWindow& w) {
                        return !WidgetOf(*w.radios[0]).isChecked() && !WidgetOf(*w.radios[1]).isChecked();
                    }},
        ModelChange{"SecondRadioChecked", [](TestWindow& w) { w.radios[1]->Value = true; },
                    [](TestWindow& w) { return WidgetOf(*w.radios[1]).isChecked(); }},
        ModelChange{"WindowTitle", [](TestWindow& w) { w.Title = "Round 2"; },
                    [](TestWindow& w) { return qt::MainWindowOf(w)->windowTitle() == "Round 2"; }},
        ModelChange{"WindowPosition",
                    [](TestWindow& w) {
                        w.Left = 40;
                        w.Top = 50;
                    },
                    [](TestWindow& w) { return qt::MainWindowOf(w)->pos() == QPoint(40, 50); }},
        ModelChange{"MenuItemText", [](TestWindow& w) { w.MenuBar.get()->Lookup("FileNew")->Text = "Start"; },
                    [](TestWindow& w) { return ActionOf(w, "FileNew").text() == "Start"; }},
        ModelChange{"MenuItemDisabled", [](TestWindow& w) { w.MenuBar.get()->Lookup("FileNew")->Enabled = false; },
                    [](TestWindow& w) { return !ActionOf(w, "FileNew").isEnabled(); }},
        ModelChange{"MenuHidden", [](TestWindow& w) { w.MenuBar.get()->Lookup("HelpMenu")->Visible = false; },
                    [](TestWindow& w) { return !ActionOf(w, "HelpMenu").isVisible(); }}),
    [](const testing::TestParamInfo<ModelChange>& info) { return std::string(info.param.what); });

// One click and what it must leave behind: the push button's press count, each radio's action
// count, and each radio's value in both the model and the widget.
struct Click {
    const char* what;
    std::function<Control&(TestWindow&)> target;
    int presses;
    int selections[2];
    bool values[2];
    friend void PrintTo(const Click& c, std::ostream* os) { *os << c.what; }
};

class ClickTest : public QtBackendTest, public testing::WithParamInterface<Click> {};

TEST_P(ClickTest, RaisesActionOnceAndSetsValues)
{
    const Click& c = GetParam();
    // click() emits the button's signals synchronously, so the counts can be read at once.
    WidgetOf(c.target(*window)).click();
    EXPECT_EQ(window->presses, c.presses);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(window->selections[i], c.selections[i]) << "radio " << i;
        EXPECT_EQ(window->radios[i]->Value.get(), c.values[i]) << "radio " << i;
        EXPECT_EQ(WidgetOf(*window->radios[i]).isChecked(), c.values[i]) << "radio " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, ClickTest,
    testing::Values(Click{"Button", [](TestWindow& w) -> Control& { return *w.button; }, 1, {0, 0}, {true, false}},
                    Click{"OtherRadio", [](TestWindow& w) -> Control& { return *w.radios[1]; }, 0, {0, 1}, {false, true}},
                    Click{"CheckedRadio", [](TestWindow& w) -> Control& { return *w.radios[0]; }, 0, {1, 0}, {true, false}}),
    [](const testing::TestParamInfo<Click>& info) { return std::string(info.param.what); });

// Each case sends one key press to the content widget and expects exactly one KeyDown with the key
// text, and a press of the default button only for Return or keypad Enter that is not an
// auto-repeat.
TEST_F(QtBackendTest, KeysReachKeyDownAndReturnPressesTheDefaultButton)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool repeat;
        String expected;
        int presses;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", false, kKeyReturn, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", false, kKeyEnter, 1},
        {Qt::Key_Return, Qt::NoModifier, "\r", true, kKeyReturn, 0}, // a held key's auto-repeat
        {Qt::Key_A, Qt::NoModifier, "a", false, "a", 0},
        {Qt::Key_Left, Qt::NoModifier, "", false, "Left", 0},
    };
    for (const auto& c : cases) {
        window->keys.clear();
        window->presses = 0;
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text), c.repeat);
        QCoreApplication::sendEvent(&content(), &event);
        EXPECT_EQ(window->keys, std::vector<String>{c.expected}) << c.expected;
        EXPECT_EQ(window->presses, c.presses) << c.expected << (c.repeat ? " repeated" : "");
    }
    // It takes the keys when no control has the focus, but a click does not give it the focus.
    EXPECT_EQ(content().focusPolicy(), Qt::TabFocus);
}

TEST_F(QtBackendTest, AModifierOrLockAloneReachesNoKeyDown)
{
    // As X11 and Wayland report them: Super is Meta on one and Super_L or Super_R on the other.
    const Qt::Key modifiers[] = {Qt::Key_Shift,   Qt::Key_Control,  Qt::Key_Meta,        Qt::Key_Alt,
                                 Qt::Key_AltGr,   Qt::Key_Super_L,  Qt::Key_Super_R,     Qt::Key_Hyper_L,
                                 Qt::Key_Hyper_R, Qt::Key_Mode_switch, Qt::Key_CapsLock, Qt::Key_NumLock,
                                 Qt::Key_ScrollLock};
    // A press of a modifier or lock key alone must leave KeyDown uncalled; on failure the message
    // names the key and the text that got through.
    for (Qt::Key key : modifiers) {
        window->keys.clear();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&content(), &event);
        EXPECT_TRUE(window->keys.empty()) << QKeySequence(key).toString().toStdString() << " reached KeyDown as "
                                          << (window->keys.empty() ? "" : window->keys.front());
    }
}

// Judges auto-repeat from Qt's flag or from timing. The cases show a press at most 10 ms after a
// release of the same key as a repeat: 5000 to 5010 is one, 5000 to 5011 is not. A press stamped
// before the release, a press after another key's release, and events with time 0 are not repeats.
TEST(KeyRepeatTest, APressRightAfterItsOwnKeysReleaseIsARepeat)
{
    const struct {
        const char* what;
        Qt::Key released;
        quint64 releasedAt;
        Qt::Key pressed;
        quint64 pressedAt;
        bool flagged;
        bool repeat;
    } cases[] = {
        {"flagged by Qt", Qt::Key_Space, 5000, Qt::Key_Space, 9000, true, true},
        {"at the time of its release", Qt::Key_Space, 5000, Qt::Key_Space, 5000, false, true},
        {"10 ms after its release", Qt::Key_Return, 5000, Qt::Key_Return, 5010, false, true},
        {"11 ms after its release", Qt::Key_Return, 5000, Qt::Key_Return, 5011, false, false},
        {"a person's second press", Qt::Key_Space, 5000, Qt::Key_Space, 5120, false, false},
        {"after another key's release", Qt::Key_Tab, 5000, Qt::Key_Space, 5000, false, false},
        {"stamped before the release, as when the clock wraps", Qt::Key_Space, 5000, Qt::Key_Space, 4999, false, false},
        {"made in the program, with no time", Qt::Key_Space, 0, Qt::Key_Space, 0, false, false},
    };
    // A bare QObject as receiver, so no widget's handling is involved; each release goes through
    // sendEvent before its press is judged.
    QObject receiver;
    for (const auto& c : cases) {
        QKeyEvent release(QEvent::KeyRelease, c.released, Qt::NoModifier);
        release.setTimestamp(c.releasedAt);
        QCoreApplication::sendEvent(&receiver, &release);
        QKeyEvent press(QEvent::KeyPress, c.pressed, Qt::NoModifier, QString(), c.flagged);
        press.setTimestamp(c.pressedAt);
        EXPECT_EQ(qt::IsAutoRepeat(press), c.repeat) << c.what;
    }
}

// Sets a position in the model, then moves the window in Qt as the user or window manager would,
// then sets the old position again.
TEST_F(QtBackendTest, AMoveOfTheWindowReachesTheModelAndTheOldPlaceCanBeAskedAgain)
{
    window->Left = 40;
    window->Top = 50;
    QCoreApplication::processEvents();
    ASSERT_EQ(main().pos(), QPoint(40, 50));

    // The move must reach the model without moving the window a second time.
    main().move(200, 150); // by the user or the window manager
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Left.get(), 200);
    EXPECT_EQ(window->Top.get(), 150);
    EXPECT_EQ(main().pos(), QPoint(200, 150)) << "the report must not move the window again";

    // The model goes back to the values it had before the reported move; the backend must still
    // move the window, so those values cannot be dropped as if already applied. Top is set before
    // Left to show that the order of the two does not matter.
    window->Top = 50;
    window->Left = 40;
    QCoreApplication::processEvents();
    EXPECT_EQ(main().pos(), QPoint(40, 50));
    EXPECT_EQ(window->Left.get(), 40);
    EXPECT_EQ(window->Top.get(), 50);
}

// The press lands at (30, 40) in the content widget, and the model must receive the same pair,
// with no offset for the menu bar.
TEST_F(QtBackendTest, MouseDownIsInContentCoordinates)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), content().mapToGlobal(QPointF(30, 40)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&content(), &press);
    EXPECT_EQ(window->mouseDowns, (std::vector<std::pair<Integer, Integer>>{{30, 40}}));
}

TEST_F(QtBackendTest, QtSideDiesWithItsWindow)
{
    // QPointer turns null when its object is deleted, so it shows whether the Qt window and the
    // button went away with the model window.
    QPointer<QMainWindow> shown(&main());
    QPointer<QAbstractButton> button(&widget(*window->button));
    auto keptButton = window->button;
    auto keptItem = app->MenuBar->Lookup("FileNew");
    // The window and the runtime's references are released; the kept button and menu item outlive
    // the window.
    window.reset();
    ResetRuntime();
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(button.isNull());
    // Changing model objects whose Qt side is gone must neither crash nor find a peer: WidgetOf
    // and ActionOf both return null.
    keptButton->Caption = "Still here";
    keptItem->Text = "Still here";
    EXPECT_EQ(qt::WidgetOf(*keptButton), nullptr);
    EXPECT_EQ(qt::ActionOf(*keptItem), nullptr);
}

// Each case arranges a quit in a different way and checks Run's return value and whether the event
// loop ran at all. Quit before Run returns 3 without running the loop. The close box and Quit(0)
// return 0, and an exception in a handler returns 1.
TEST_F(QtBackendTest, RunReturnsTheQuitStatus)
{
    const struct {
        const char* what;
        std::function<void(QObject& loop)> quit;
        int status;
        bool loopRuns;
    } cases[] = {
        {"Quit before Run", [](QObject&) { CurrentBackend().Quit(3); }, 3, false},
        {"Quit inside the loop", [](QObject& loop) { QTimer::singleShot(0, &loop, [] { CurrentBackend().Quit(0); }); }, 0,
         true},
        {"close box", [this](QObject& loop) { QTimer::singleShot(0, &loop, [this] { main().close(); }); }, 0, true},
        {"error in a handler",
         [this](QObject& loop) {
             QTimer::singleShot(0, &loop, [this] { qt::ActionOf(*app->MenuBar->Lookup("EditCopy"))->trigger(); });
         },
         1, true},
    };
    for (const auto& c : cases) {
        // Timers parented to this object die with it at the end of each case, so a leftover timer
        // cannot fire during the next case's Run.
        QObject loop; // the case's timers die with it
        bool loopRan = false;
        QTimer::singleShot(0, &loop, [&] { loopRan = true; });
        // After 5 s the loop exits with -1, which fails the status check instead of hanging the
        // run.
        QTimer::singleShot(5000, &loop, [] { QCoreApplication::exit(-1); }); // fail rather than hang
        c.quit(loop);
        EXPECT_EQ(CurrentBackend().Run(), c.status) << c.what;
        EXPECT_EQ(loopRan, c.loopRuns) << c.what;
    }
    // Set after the loop, so TearDown expects exactly the one report that the throwing Copy
    // handler left.
    expectedReports = 1;
    EXPECT_EQ(UnhandledReports().at(0).className, "NilObjectException");
}

// Where the window draws its own title bar, as on Wayland: the compositor may give it any size
// when it maximizes the window or makes it full screen, and Qt's own title bar is not there to
// offer either.
class OwnTitleBarTest : public QtBackendTest {
protected:
    // Own title bars are switched on before the base SetUp builds the window, because the setting
    // holds only for windows opened afterwards. MinimizeButton is then turned on, so both boxes
    // appear, and the window's size once settled is kept as natural.
    void SetUp() override
    {
        qt::SetDrawsOwnTitleBar(true);
        QtBackendTest::SetUp();
        window->MinimizeButton = true;
        ProcessEvents();
        natural = main().size();
    }

    // Goes back to the platform's own choice only after the window is gone, so that later fixtures
    // get the default.
    void TearDown() override
    {
        QtBackendTest::TearDown();
        qt::SetDrawsOwnTitleBar(std::nullopt);
    }

    // Five rounds of events, so that events posted while earlier ones are handled, such as a
    // resize that follows a state change, are handled too.
    static void ProcessEvents()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The title bar is a direct child of the main window; if none exists, the logic_error fails
    // the test.
    qt::TitleBar& bar() const
    {
        for (QObject* child : main().children())
            if (auto* bar = dynamic_cast<qt::TitleBar*>(child))
                return *bar;
        throw std::logic_error("no title bar");
    }

    // A full click on the bar: a press with the left button held, then a release at the same point
    // with no button held, followed by a few rounds of events.
    void clickBar(QPoint at) const
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, bar().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&bar(), &event);
        }
        ProcessEvents();
    }

    // Where the page lies in the window, and where it would lie centred below the bars.
    QRect page() const { return QRect(content().mapTo(&main(), QPoint(0, 0)), content().size()); }
    // Where the page's top-left corner lies when centred below bars that are above pixels tall.
    // For example, in a 1000 x 800 window below 50 pixels of bars it is ((1000 - 511) / 2, 50 +
    // (800 - 50 - 306) / 2) = (244, 272), with both halves rounded down.
    QPoint centredBelow(int above) const
    {
        return {(main().width() - 511) / 2, above + (main().height() - above - 306) / 2};
    }

    QSize natural;
};

TEST_F(OwnTitleBarTest, ShowsTheTitleWithMinimizeAndCloseAboveTheMenuBar)
{
    // With the self-drawn bar the window is frameless, and the bar shows only Minimize and Close.
    // It spans the full width at the top, the menu bar sits right below it and the page below
    // both, so the natural height is the bar's height plus the menu bar's plus 306.
    EXPECT_TRUE(main().windowFlags() & Qt::FramelessWindowHint) << "Qt would draw its title bar, maximize box and all";
    using Box = qt::TitleBar::Box;
    EXPECT_EQ(bar().Boxes(), (std::vector<Box>{Box::Minimize, Box::Close}));
    EXPECT_TRUE(bar().isVisible());
    EXPECT_EQ(bar().geometry(), QRect(0, 0, main().width(), qt::TitleBar::kHeight));
    EXPECT_EQ(main().menuBar()->y(), qt::TitleBar::kHeight);
    EXPECT_EQ(page(), QRect(0, qt::TitleBar::kHeight + main().menuBar()->height(), 511, 306));
    EXPECT_EQ(natural, QSize(511, qt::TitleBar::kHeight + main().menuBar()->height() + 306));

    // Turning MinimizeButton off takes its box out of the bar once events have run.
    window->MinimizeButton = false;
    ProcessEvents();
    EXPECT_EQ(bar().Boxes(), std::vector<Box>{Box::Close});
}

// A double-click on the title must not maximize or resize the window. The minimize box minimizes
// it, and a press on Close released elsewhere does nothing. A full click on Close inside Run ends
// the run with status 0.
TEST_F(OwnTitleBarTest, ItsBoxesMinimizeAndQuitAndADoubleClickMaximizesNothing)
{
    using Box = qt::TitleBar::Box;
    const QPoint title(main().width() / 3, qt::TitleBar::kHeight / 2);
    QMouseEvent twice(QEvent::MouseButtonDblClick, title, bar().mapToGlobal(title), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&bar(), &twice);
    ProcessEvents();
    EXPECT_FALSE(main().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main().size(), natural);

    clickBar(bar().BoxRect(Box::Minimize).center());
    EXPECT_TRUE(main().windowState() & Qt::WindowMinimized);
    main().showNormal();
    ProcessEvents();

    // A press on a box that is released beside it does nothing, as with any button.
    QMouseEvent press(QEvent::MouseButtonPress, bar().BoxRect(Box::Close).center(), QPointF(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, title, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar(), &release);
    ProcessEvents();
    EXPECT_TRUE(main().isVisible());
    // QuitStatus is still empty, so nothing has asked the program to quit.
    EXPECT_FALSE(CurrentBackend().QuitStatus());

    // The click on Close is queued so that it happens inside Run; closing the window is what ends
    // the event loop.
    QTimer::singleShot(0, &main(), [this] { clickBar(bar().BoxRect(Box::Close).center()); });
    QTimer::singleShot(5000, &main(), [] { QCoreApplication::exit(-1); }); // fail rather than hang
    EXPECT_EQ(CurrentBackend().Run(), 0);
}

// When maximized or full screen, the window takes the screen's size and centres the 511 x 306 page
// below whichever bars show: the title bar stays when maximized and is hidden in full screen.
// showNormal brings back the natural size and the bar.
TEST_F(OwnTitleBarTest, TakesTheSizeTheCompositorGivesAndCentresThePage)
{
    const struct {
        const char* state;
        std::function<void(QMainWindow&)> enter;
        bool barShown;
    } cases[] = {
        {"maximized", [](QMainWindow& w) { w.showMaximized(); }, true},
        {"full screen", [](QMainWindow& w) { w.showFullScreen(); }, false},
    };
    const QSize screen = main().screen()->size();
    for (const auto& c : cases) {
        // Qt's Wayland plugin holds a window to its maximum size whatever the compositor says;
        // the offscreen plugin does not, so the limit is looked at itself.
        EXPECT_EQ(main().maximumSize().expandedTo(screen), main().maximumSize()) << c.state;
        c.enter(main());
        ProcessEvents();
        EXPECT_EQ(main().size(), screen) << c.state;
        EXPECT_EQ(bar().isVisible(), c.barShown) << c.state;
        const int bars = (c.barShown ? qt::TitleBar::kHeight : 0) + main().menuBar()->height();
        EXPECT_EQ(main().menuBar()->y(), c.barShown ? qt::TitleBar::kHeight : 0) << c.state;
        EXPECT_EQ(page(), QRect(centredBelow(bars), QSize(511, 306))) << c.state;

        main().showNormal();
        ProcessEvents();
        EXPECT_EQ(main().size(), natural) << "back from " << c.state;
        EXPECT_TRUE(bar().isVisible()) << "back from " << c.state;
    }
}

// Any other size imposed from outside is undone, and the page goes back to the top-left corner
// below the two bars.
TEST_F(OwnTitleBarTest, AtAnyOtherSizeGoesBackToItsOwn)
{
    main().resize(natural + QSize(200, 100));
    ProcessEvents();
    EXPECT_EQ(main().size(), natural);
    EXPECT_EQ(page().topLeft(), QPoint(0, qt::TitleBar::kHeight + main().menuBar()->height()));
}

// Each EXPECT_EXIT runs in a child process. In the first, the guard is still alive while the child
// sleeps 30 s, so the guard must end the child with status 7 after 100 ms and still flush the
// fully buffered "last words" to stderr. In the second, the guard is destroyed before its time is
// up, so the child reaches its own _exit(3).
TEST(TeardownGuardTest, EndsAHungTeardownWithItsStatusAndLeavesATimelyOneBe)
{
    using namespace std::chrono_literals;
    // Threadsafe style runs the death test in a freshly started copy of the program instead of a
    // plain fork, which matters because Qt has threads running by now.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // What the program wrote last still reaches its reader, buffered or not.
    EXPECT_EXIT(
        {
            // A stream of its own, as stderr has been written to already and keeps its buffering.
            std::FILE* out = fdopen(dup(STDERR_FILENO), "w");
            if (!out || std::setvbuf(out, nullptr, _IOFBF, 4096) != 0)
                _exit(99);
            qt::TeardownGuard guard(7, 100ms);
            std::fputs("last words", out);
            std::this_thread::sleep_for(30s);
        },
        testing::ExitedWithCode(7), "last words");
    EXPECT_EXIT(
        {
            { qt::TeardownGuard guard(7, 100ms); }
            std::this_thread::sleep_for(300ms);
            _exit(3);
        },
        testing::ExitedWithCode(3), "");
}

// Runs the event loop until done holds or the time is up; whether it held.
bool RunLoopUntil(std::chrono::milliseconds limit, const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(limit);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// The visible message box whose text starts with the no-browser phrase, or null if there is none.
QMessageBox* NoBrowserNotice()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->isVisible() && box->text().startsWith("No web browser could be opened"))
            return box;
    return nullptr;
}

// A process that has ended but not been reaped still takes signals.
bool Reaped(pid_t pid) { return kill(pid, 0) == -1 && errno == ESRCH; }

// One behaviour for the xdg-open in the temporary folder, and whether the no-browser notice must
// follow it.
struct BrowserStart {
    const char* what;
    const char* script; // the stand-in xdg-open's work, after it has noted its call
    bool notice;
    friend void PrintTo(const BrowserStart& c, std::ostream* os) { *os << c.what; }
};

// A stand-in xdg-open first on PATH, in a folder of its own; a stand-in still running at the end
// is killed and reaped.
class StandInTest : public QtBackendTest {
protected:
    // Prepends the temporary folder to PATH, so that the backend's xdg-open is the script written
    // there.
    void SetUp() override
    {
        QtBackendTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        setenv("PATH", (folder.path().toStdString() + ":" + oldPath).c_str(), 1);
    }

    // Restores PATH first. If the test never learned the pid, it is taken from the call file. A
    // command still present is killed with SIGKILL, and the event loop runs until it has been
    // reaped, so no zombie outlives the test. delete on a null notice does nothing.
    void TearDown() override
    {
        setenv("PATH", oldPath.c_str(), 1);
        if (const QStringList noted = call(); standInPid == 0 && !noted.isEmpty())
            standInPid = noted[0].toInt();
        if (standInPid > 0 && !Reaped(standInPid)) {
            kill(standInPid, SIGKILL);
            RunLoopUntil(5s, [this] { return Reaped(standInPid); });
        }
        delete NoBrowserNotice();
        QtBackendTest::TearDown();
    }

    QString standInPath() const { return folder.filePath("xdg-open"); }

    // A shell stand-in that notes its pid and arguments, then does the script's work.
    void writeStandIn(const char* script)
    {
        QFile standIn(standInPath());
        ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
        // The script writes its pid, its argument count and each argument, one per line, to the
        // call file, then runs the case's script; the call file's path is single-quoted so the
        // shell takes it as one word.
        standIn.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$$\" \"$#\" \"$@\" > '%1'\n%2\n")
                          .arg(folder.filePath("call"), QString::fromLatin1(script))
                          .toUtf8());
        standIn.close();
        // Only the owner may read, write and run it; the executable bit is what lets it be found
        // and started through PATH.
        standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The shell stand-in's pid and arguments, as it noted them.
    QStringList call() const
    {
        QFile file(folder.filePath("call"));
        // Empty while the command has not started, since the file does not exist until the script
        // writes it.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

    QTemporaryDir folder;
    // Falls back to a plain search path when PATH is unset, so that TearDown has something to
    // restore.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    pid_t standInPid = 0;
};

class BrowserStartTest : public StandInTest, public testing::WithParamInterface<BrowserStart> {
protected:
    void SetUp() override
    {
        StandInTest::SetUp();
        writeStandIn(GetParam().script);
    }
};

// OpenURL must return at once and show no notice before the command has exited. After the settle
// time the call file must hold the pid, the count 1 and the URL. The notice must appear only for
// an early failure, and the command must be reaped in every case.
TEST_P(BrowserStartTest, AFailedStartShowsTheAddressAndNoWaitHoldsTheQuizUp)
{
    const String url = "https://example.org/brindlex/download?from=about";
    const auto before = std::chrono::steady_clock::now();
    CurrentBackend().OpenURL(url);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms) << "OpenURL waited for the command";
    EXPECT_EQ(NoBrowserNotice(), nullptr) << "the notice waits for the command's exit";

    // Waits for the settle time plus 600 ms, enough for a failure within that time to have been
    // seen and noticed.
    const auto pastTheWhile = qt::kBrowserSettleTime + 600ms;
    RunLoopUntil(pastTheWhile, [] { return NoBrowserNotice() != nullptr; });
    const QStringList noted = call();
    ASSERT_EQ(noted.size(), 3) << noted.join(' ').toStdString();
    standInPid = noted[0].toInt();
    EXPECT_EQ(noted[1], "1");
    EXPECT_EQ(noted[2].toStdString(), url);

    if (GetParam().notice) {
        QMessageBox* notice = NoBrowserNotice();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->text().contains(QString::fromStdString(url))) << notice->text().toStdString();
    } else {
        EXPECT_EQ(NoBrowserNotice(), nullptr);
        // A browser that fails long after it started is no reason for the notice.
        if (!Reaped(standInPid))
            kill(standInPid, SIGTERM);
    }
    EXPECT_TRUE(RunLoopUntil(5s, [this] { return Reaped(standInPid); })) << "left a zombie";
    EXPECT_EQ(NoBrowserNotice() != nullptr, GetParam().notice);
}

// Exit 3, exit 4 after a second, and death by SIGKILL must all bring the notice; exit 0 and a
// command still running past the settle time must not.
INSTANTIATE_TEST_SUITE_P(
    StandIns, BrowserStartTest,
    testing::Values(BrowserStart{"ExitsThreeAsWithNoBrowserSetUp", "exit 3", true},
                    BrowserStart{"ExitsFourAfterAMoment", "sleep 1; exit 4", true},
                    BrowserStart{"KilledByASignal", "kill -KILL $$", true},
                    BrowserStart{"ExitsZero", "exit 0", false},
                    BrowserStart{"StillRunningPastTheWhile", "exec sleep 60", false}),
    [](const testing::TestParamInfo<BrowserStart>& info) { return std::string(info.param.what); });

// With no descriptor to spare, closing those from 3 on cannot even be arranged: nothing starts,
// and the caller hears so at once.
TEST_F(StandInTest, AStartThatCannotBeSetUpIsAFailedStart)
{
    writeStandIn("exit 0");
    const String url = "https://example.org/";
    // Reset for each run, so a value from an earlier run cannot pass the check.
    static bool failedLater; // static: should the command start after all, its watch outlives the test
    failedLater = false;
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    struct rlimit scarce = limit;
    // With a soft limit of 3 only descriptors 0 to 2 can be open, so StartBrowser has no
    // descriptor to spare; the hard limit stays as it was, so the old limit can be set back.
    scarce.rlim_cur = 3;
    // Only the call in the window: the sanitizers' own checks need a descriptor or two.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);
    const bool started = qt::StartBrowser(url, [] { failedLater = true; });
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    EXPECT_FALSE(started);
    // Waits up to 500 ms for either sign of a late start: the failure callback or a call file from
    // the script.
    RunLoopUntil(500ms, [this] { return failedLater || !call().isEmpty(); });
    EXPECT_TRUE(call().isEmpty()) << "the command started all the same";
    EXPECT_FALSE(failedLater);
}

// The signal numbers of a list but those from 32 to below SIGRTMIN, which the C library keeps to
// itself: its posix_spawn leaves them ignored in every program that it starts, and no program
// can set them.
std::string OutsideTheCLibrarys(const std::string& numbers)
{
    std::string outside;
    std::istringstream list(numbers);
    for (int signal = 0; list >> signal;)
        if (signal < 32 || signal >= SIGRTMIN)
            outside += (outside.empty() ? "" : " ") + std::to_string(signal);
    return outside;
}

// What a descriptor is open on, as the stand-in notes it.
std::string Identity(const struct stat& file)
{
    return std::to_string(file.st_dev) + ":" + std::to_string(file.st_ino);
}

// "-" when fstat fails, as for a closed descriptor, again matching the notes.
std::string IdentityOf(int fd)
{
    struct stat file {};
    return fstat(fd, &file) == 0 ? Identity(file) : "-";
}

// A launcher, a service manager or a shell's background job can start the program with signals
// ignored or blocked, real-time ones among them, descriptors left open across exec and a pipe
// for its input; and SIGCHLD ignored, as the environment starts the whole run. The command
// starts afresh all the same, and its exit still tells.
class InheritedStartTest : public StandInTest {
protected:
    // SIGRTMIN + 3 and + 4 are no C library's: glibc keeps 32 and 33 below SIGRTMIN.
    const std::array<int, 5> ignored = {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGRTMIN + 3};
    // SIGUSR1 and a real-time signal are blocked in this thread's mask; the command must start
    // with none blocked.
    const std::array<int, 2> blocked = {SIGUSR1, SIGRTMIN + 4};

    void SetUp() override
    {
        StandInTest::SetUp();
        // Links the notes-writing program whose path the build provides, under the name xdg-open,
        // in the folder that PATH searches first.
        ASSERT_TRUE(QFile::link(QStringLiteral(BRINDLEX_BROWSER_STAND_IN), standInPath()));
        // The notes file, the hold file whose creation lets the program exit, and the exit status
        // 3 it then returns, all passed through the environment that the command inherits.
        setenv("BRINDLEX_STAND_IN_NOTES", folder.filePath("notes").toLocal8Bit().constData(), 1);
        setenv("BRINDLEX_STAND_IN_HOLD", holdPath().toLocal8Bit().constData(), 1);
        setenv("BRINDLEX_STAND_IN_EXIT", "3", 1);
        for (size_t i = 0; i < ignored.size(); ++i) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            // The old actions are saved one per ignored signal, in the same order, so that
            // TearDown can put them back.
            ASSERT_EQ(sigaction(ignored[i], &ignore, &saved[i]), 0);
        }
        sigset_t block;
        sigemptyset(&block);
        for (int signal : blocked)
            sigaddset(&block, signal);
        ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &block, &savedMask), 0);
        // Both ends of this pipe stay open across exec, and the command must not inherit them: its
        // descriptors must be those from 0 to 2 that the test has open.
        ASSERT_EQ(pipe(leftOpen.data()), 0); // without O_CLOEXEC, as a launcher may leave one
        // Standard input becomes the read end of a close-on-exec pipe. The old input is kept at
        // descriptor 3 or above, also close-on-exec, so the command sees neither and should get
        // /dev/null.
        ASSERT_EQ(pipe2(input.data(), O_CLOEXEC), 0);
        savedInput = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
        ASSERT_EQ(dup2(input[0], STDIN_FILENO), STDIN_FILENO);
    }

    // Undoes SetUp: standard input, the pipe, the signal mask, the ignored actions, the open pipe
    // and the environment, before the base class restores PATH and reaps.
    void TearDown() override
    {
        if (savedInput >= 0) {
            dup2(savedInput, STDIN_FILENO);
            close(savedInput);
        } else {
            close(STDIN_FILENO);
        }
        for (int fd : input)
            if (fd >= 0)
                close(fd);
        pthread_sigmask(SIG_SETMASK, &savedMask, nullptr);
        for (size_t i = 0; i < ignored.size(); ++i) {
            struct sigaction now {};
            sigaction(ignored[i], nullptr, &now);
            // A handler that Qt installed meanwhile stays.
            if (!(now.sa_flags & SA_SIGINFO) && (now.sa_handler == SIG_IGN || now.sa_handler == SIG_DFL))
                sigaction(ignored[i], &saved[i], nullptr);
        }
        for (int fd : leftOpen)
            if (fd >= 0)
                close(fd);
        unsetenv("BRINDLEX_STAND_IN_NOTES");
        unsetenv("BRINDLEX_STAND_IN_HOLD");
        unsetenv("BRINDLEX_STAND_IN_EXIT");
        StandInTest::TearDown();
    }

    // Once this exists, the stand-in exits.
    QString holdPath() const { return folder.filePath("release"); }

    // What the stand-in noted, fact by fact.
    std::map<std::string, std::string> notes() const
    {
        std::map<std::string, std::string> facts;
        QFile file(folder.filePath("notes"));
        if (!file.open(QIODevice::ReadOnly))
            return facts;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0)
                facts[line.left(blank).toStdString()] = line.mid(blank + 1).toStdString();
            else if (!line.isEmpty())
                facts[line.toStdString()] = "";
        }
        return facts;
    }

    std::array<struct sigaction, std::tuple_size_v<decltype(ignored)>> saved{};
    sigset_t savedMask{};
    std::array<int, 2> leftOpen = {-1, -1};
    std::array<int, 2> input = {-1, -1};
    int savedInput = -1;
};

// Opens a URL with the inherited state from SetUp and checks the notes that the command wrote: its
// own session, no ignored or blocked signals except the C library's, no extra descriptors,
// /dev/null as input and the program's own output and errors. It also checks that another child's
// exit status survives the watch and that exit 3 brings the notice.
TEST_F(InheritedStartTest, TheCommandStartsAsFromTheDesktopAndItsFailureShows)
{
    const String url = "https://example.org/brindlex/download?from=about";
    CurrentBackend().OpenURL(url);
    // The notes are written whole and then renamed into place, so once any fact is present, all of
    // them are.
    ASSERT_TRUE(RunLoopUntil(5s, [this] { return !notes().empty(); })) << "the stand-in noted nothing";
    auto noted = notes();
    standInPid = std::stoi(noted["pid"]);

    // Another child of the program's own ends while the command still runs and is watched.
    const pid_t beside = fork();
    if (beside == 0)
        _exit(5);
    ASSERT_GT(beside, 0);
    siginfo_t ended{};
    // WNOWAIT leaves the child waitable; if SIGCHLD were still ignored, the kernel would already
    // have reaped the child and waitid would fail.
    ASSERT_EQ(waitid(P_PID, beside, &ended, WEXITED | WNOWAIT), 0) << "the kernel reaped the other child: SIGCHLD ignored";
    // Lets the backend's watch run for a while whilst the other child sits ended but not reaped;
    // the watch must leave that child's status alone.
    RunLoopUntil(300ms, [] { return false; }); // the watch looks a few times
    // Creating the hold file lets the command exit with status 3.
    ASSERT_TRUE(QFile(holdPath()).open(QIODevice::WriteOnly));

    EXPECT_TRUE(RunLoopUntil(qt::kBrowserSettleTime + 600ms, [] { return NoBrowserNotice() != nullptr; }))
        << "the command's exit 3 brought no notice";
    EXPECT_EQ(noted["own-session"], "yes");
    EXPECT_EQ(OutsideTheCLibrarys(noted["ignored"]), "") << "signals that the command started with ignored";
    EXPECT_EQ(noted["blocked"], "") << "signals that the command started with blocked";
    std::string standard;
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) != -1)
            standard += (standard.empty() ? "" : " ") + std::to_string(fd);
    EXPECT_EQ(noted["descriptors"], standard) << "descriptors that the command inherited";
    struct stat null {};
    ASSERT_EQ(stat("/dev/null", &null), 0);
    EXPECT_EQ(noted["standard"], Identity(null) + " " + IdentityOf(STDOUT_FILENO) + " " + IdentityOf(STDERR_FILENO))
        << "the command's input is not /dev/null, or its output and errors are not the program's";
    EXPECT_EQ(noted["arguments"], "1 " + url);

    int status = 0;
    // The other child's status 5 must still be there for the program to collect.
    EXPECT_EQ(waitpid(beside, &status, 0), beside) << "another child of the program lost its exit status";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << "status " << status;
    EXPECT_TRUE(RunLoopUntil(5s, [this] { return Reaped(standInPid); })) << "left a zombie";
}

// Only an ignored SIGCHLD goes back to its default: a handler that a library installed first
// stays.
TEST(SigchldAtStartUpTest, OnlyAnIgnoredOneGoesBackToTheDefault)
{
    using Handler = void (*)(int);
    const Handler handler = [](int) {};
    const struct {
        const char* what;
        Handler before, after;
    } cases[] = {{"ignored", SIG_IGN, SIG_DFL}, {"default", SIG_DFL, SIG_DFL}, {"handled", handler, handler}};
    struct sigaction saved {};
    ASSERT_EQ(sigaction(SIGCHLD, nullptr, &saved), 0);
    for (const auto& c : cases) {
        struct sigaction before {};
        before.sa_handler = c.before;
        sigemptyset(&before.sa_mask);
        ASSERT_EQ(sigaction(SIGCHLD, &before, nullptr), 0) << c.what;
        qt::RestoreSigchldDefaultIfIgnored();
        struct sigaction after {};
        sigaction(SIGCHLD, nullptr, &after);
        EXPECT_EQ(after.sa_handler, c.after) << c.what;
    }
    sigaction(SIGCHLD, &saved, nullptr);
}

} // namespace
