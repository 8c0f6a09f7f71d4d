#include "platform/sdl/posix/XModalBox.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::sdl {

namespace {

// The look of SDL's own box, which the game showed before.
constexpr std::array<uint8_t, 3> Background{56, 54, 53}, Text{209, 207, 205}, ButtonBorder{140, 135, 129},
    ButtonBackground{105, 102, 99}, Highlight{205, 202, 53};
constexpr int Margin = 20, BottomMargin = 12, ButtonPad = 16, ButtonGap = 12, MinButtonWidth = 64, MinWidth = 200;

struct Button {
    std::string label;
    XRectangle rect{};
    int textWidth = 0;
};

class Box {
public:
    Box(Display* display, XFontSet fonts) : d_(display), fonts_(fonts), screen_(DefaultScreen(display)) {}

    bool build(std::string_view title, std::string_view text, std::span<const BoxButton> buttons,
               unsigned long parent) {
        const XRectangle probe = extent("Mg");
        lineHeight_ = probe.height;
        ascent_ = -probe.y;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            lines_.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        int textWidth = 0;
        for (const auto& line : lines_) textWidth = std::max(textWidth, static_cast<int>(extent(line).width));
        const int buttonHeight = lineHeight_ + 2 * 8;
        int row = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            Button b{buttons[i].label};
            b.textWidth = extent(b.label).width;
            b.rect.width = static_cast<unsigned short>(std::max(MinButtonWidth, b.textWidth + 2 * ButtonPad));
            b.rect.height = static_cast<unsigned short>(buttonHeight);
            row += b.rect.width + (i > 0 ? ButtonGap : 0);
            if (buttons[i].onReturn) returnButton_ = static_cast<int>(i);
            if (buttons[i].onEscape) escapeButton_ = static_cast<int>(i);
            buttons_.push_back(b);
        }
        width_ = std::max(MinWidth, std::max(textWidth, row) + 2 * Margin);
        height_ = Margin + static_cast<int>(lines_.size()) * lineHeight_ + Margin + buttonHeight + BottomMargin;
        int x = (width_ - row) / 2;
        for (auto& b : buttons_) {
            b.rect.x = static_cast<short>(x);
            b.rect.y = static_cast<short>(height_ - BottomMargin - buttonHeight);
            x += b.rect.width + ButtonGap;
        }
        focus_ = std::max(returnButton_, 0);

        const Window root = RootWindow(d_, screen_);
        window_ = XCreateSimpleWindow(d_, root, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 0,
                                      pixel(ButtonBorder), pixel(Background));
        if (window_ == 0) return false;
        XSelectInput(d_, window_, ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask);
        const std::string name(title);
        XStoreName(d_, window_, name.c_str());
        XChangeProperty(d_, window_, XInternAtom(d_, "_NET_WM_NAME", False), XInternAtom(d_, "UTF8_STRING", False), 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(name.data()),
                        static_cast<int>(name.size()));
        const Atom dialog = XInternAtom(d_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(d_, window_, XInternAtom(d_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dialog), 1);
        deleteWindow_ = XInternAtom(d_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(d_, window_, &deleteWindow_, 1);

        int left = (DisplayWidth(d_, screen_) - width_) / 2;
        int top = (DisplayHeight(d_, screen_) - height_) / 3;
        XWindowAttributes over{};
        if (parent != 0 && XGetWindowAttributes(d_, parent, &over) != 0) {
            XSetTransientForHint(d_, window_, parent);
            Window child = 0;
            XTranslateCoordinates(d_, parent, root, (over.width - width_) / 2, (over.height - height_) / 3, &left,
                                  &top, &child);
        }
        XMoveWindow(d_, window_, left, top);
        if (XSizeHints* hints = XAllocSizeHints()) {
            hints->flags = USPosition | USSize | PMinSize | PMaxSize;
            hints->x = left;
            hints->y = top;
            hints->width = hints->min_width = hints->max_width = width_;
            hints->height = hints->min_height = hints->max_height = height_;
            XSetWMNormalHints(d_, window_, hints);
            XFree(hints);
        }
        gc_ = XCreateGC(d_, window_, 0, nullptr);
        XMapRaised(d_, window_);
        return gc_ != nullptr;
    }

    // The answer: a button's index, or -1 when closed from the frame.
    int run() {
        KeySym down = NoSymbol;  // acted on at its release, so that no release reaches the game
        for (;;) {
            XEvent e;
            XNextEvent(d_, &e);
            switch (e.type) {
                case Expose:
                    if (e.xexpose.count == 0) draw();
                    break;
                case KeyPress: {
                    const KeySym k = XLookupKeysym(&e.xkey, 0);
                    const bool back = (e.xkey.state & ShiftMask) != 0;
                    if (k == XK_Tab || k == XK_ISO_Left_Tab) move(back || k == XK_ISO_Left_Tab ? -1 : 1);
                    else if (k == XK_Left || k == XK_Up) move(-1);
                    else if (k == XK_Right || k == XK_Down) move(1);
                    else down = k;
                    break;
                }
                case KeyRelease: {
                    const KeySym k = XLookupKeysym(&e.xkey, 0);
                    if (k != down) break;
                    if (k == XK_Return || k == XK_KP_Enter || k == XK_space) return focus_;
                    if (k == XK_Escape && escapeButton_ >= 0) return escapeButton_;
                    break;
                }
                case ButtonPress:
                    if (e.xbutton.button == Button1) pressed_ = hit(e.xbutton.x, e.xbutton.y);
                    break;
                case ButtonRelease:
                    if (e.xbutton.button == Button1 && pressed_ >= 0 && hit(e.xbutton.x, e.xbutton.y) == pressed_)
                        return pressed_;
                    pressed_ = -1;
                    break;
                case ClientMessage:
                    if (static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow_) return -1;
                    break;
                default: break;
            }
        }
    }

    ~Box() {
        if (gc_ != nullptr) XFreeGC(d_, gc_);
        if (window_ != 0) XDestroyWindow(d_, window_);
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

private:
    XRectangle extent(std::string_view s) const {
        XRectangle ink{}, logical{};
        Xutf8TextExtents(fonts_, s.data(), static_cast<int>(s.size()), &ink, &logical);
        return logical;
    }
    unsigned long pixel(const std::array<uint8_t, 3>& rgb) const {
        XColor c{};
        c.red = static_cast<unsigned short>(rgb[0] * 257);
        c.green = static_cast<unsigned short>(rgb[1] * 257);
        c.blue = static_cast<unsigned short>(rgb[2] * 257);
        c.flags = DoRed | DoGreen | DoBlue;
        XAllocColor(d_, DefaultColormap(d_, screen_), &c);
        return c.pixel;
    }
    int hit(int x, int y) const {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const XRectangle& r = buttons_[i].rect;
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return static_cast<int>(i);
        }
        return -1;
    }
    void move(int step) {
        const int n = static_cast<int>(buttons_.size());
        if (n == 0) return;
        focus_ = (focus_ + step + n) % n;
        draw();
    }
    void rectangle(const XRectangle& r, int grow, const std::array<uint8_t, 3>& rgb, bool fill) const {
        XSetForeground(d_, gc_, pixel(rgb));
        const int x = r.x - grow, y = r.y - grow;
        const auto w = static_cast<unsigned>(r.width + 2 * grow), h = static_cast<unsigned>(r.height + 2 * grow);
        if (fill) XFillRectangle(d_, window_, gc_, x, y, w, h);
        else XDrawRectangle(d_, window_, gc_, x, y, w, h);
    }
    void draw() const {
        XSetForeground(d_, gc_, pixel(Background));
        XFillRectangle(d_, window_, gc_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        XSetForeground(d_, gc_, pixel(Text));
        for (size_t i = 0; i < lines_.size(); ++i)
            Xutf8DrawString(d_, window_, fonts_, gc_, Margin, Margin + ascent_ + static_cast<int>(i) * lineHeight_,
                            lines_[i].data(), static_cast<int>(lines_[i].size()));
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const Button& b = buttons_[i];
            const bool focused = static_cast<int>(i) == focus_;
            rectangle(b.rect, 0, ButtonBackground, true);
            rectangle(b.rect, 0, ButtonBorder, false);
            if (static_cast<int>(i) == returnButton_) rectangle(b.rect, 2, ButtonBorder, false);
            if (focused) {
                XSetLineAttributes(d_, gc_, 2, LineSolid, CapButt, JoinMiter);
                rectangle(b.rect, -3, Highlight, false);
                XSetLineAttributes(d_, gc_, 0, LineSolid, CapButt, JoinMiter);
            }
            XSetForeground(d_, gc_, pixel(focused ? Highlight : Text));
            Xutf8DrawString(d_, window_, fonts_, gc_, b.rect.x + (b.rect.width - b.textWidth) / 2,
                            b.rect.y + (b.rect.height - lineHeight_) / 2 + ascent_, b.label.data(),
                            static_cast<int>(b.label.size()));
        }
        XFlush(d_);
    }

    Display* d_;
    XFontSet fonts_;
    int screen_;
    Window window_ = 0;
    GC gc_ = nullptr;
    Atom deleteWindow_ = 0;
    std::vector<std::string> lines_;
    std::vector<Button> buttons_;
    int lineHeight_ = 0, ascent_ = 0, width_ = 0, height_ = 0;
    int returnButton_ = -1, escapeButton_ = -1, focus_ = 0, pressed_ = -1;
};

}  // namespace

std::optional<int> showXModalBox(std::string_view title, std::string_view text, std::span<const BoxButton> buttons,
                                 unsigned long parent) {
    // The child's environment names C.UTF-8: the font set then takes UTF-8.
    std::setlocale(LC_ALL, "");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    // A display gone while the box is up ends the child, not its copy of the game.
    XSetIOErrorHandler([](Display*) -> int { _exit(1); });
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    XFontSet fonts = XCreateFontSet(display, "-*-*-medium-r-normal--*-120-*-*-*-*-*-*", &missing, &missingCount,
                                    &fallback);
    if (missing != nullptr) XFreeStringList(missing);
    if (fonts == nullptr) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    std::optional<int> answer;
    {
        Box box(display, fonts);
        if (box.build(title, text, buttons, parent)) answer = box.run();
    }
    XFreeFontSet(display, fonts);
    XCloseDisplay(display);
    return answer;
}

}  // namespace plat::sdl
