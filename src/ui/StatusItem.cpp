/*
 * Puts the program into the desktop panel's tray by serving two D-Bus objects, the item and its
 * menu. show() opens the connection when there is none and otherwise signals what changed; the
 * panel then reads the new state through the getters in Calls, which take it from m_shown. Clicks
 * come the other way: a handler parses the call, admit() has the caller checked, and act() runs
 * the matching hook. hide() closes the connection and raises m_epoch, which voids clicks still
 * waiting for their check.
 */
#include "ui/StatusItem.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/CallerCheck.h"
#include "platform/ui/EventLoopBus.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <systemd/sd-bus.h>

#include <string>
#include <vector>

namespace {

// Registration passes only the bus name, and panels then look for the item at this fixed path. The
// menu's path below is free to choose, as the "Menu" property tells it.
constexpr const char *ItemPath = "/StatusNotifierItem";
constexpr const char *ItemInterface = "org.kde.StatusNotifierItem";
constexpr const char *MenuPath = "/MenuBar";
constexpr const char *MenuInterface = "com.canonical.dbusmenu";
constexpr const char *WatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char *WatcherPath = "/StatusNotifierWatcher";
// Limited by arg0 to the watcher's own name, so that other programs coming and going do not wake
// this one. The name is spelled out here and must stay the same as WatcherName.
constexpr const char *WatcherComes =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged',"
    "arg0='org.kde.StatusNotifierWatcher'";
// The name the icon is installed under, as the panel looks it up in the
// icon theme; the pixels go too, for a panel without it.
constexpr const char *IconName = "noctavo2";
// A panel picks the size nearest its own. Each pixel takes four bytes, so at a scale of 1 one
// reading carries up to (256 + 1024 + 4096) * 4 = 21504 bytes of pixels.
constexpr int IconSizes[] = {16, 32, 64};

// The ids travel as D-Bus 'i', hence the fixed type, and the menu protocol reserves 0 for the
// root. A further item needs its id in MenuItems, isMenuItem(), labelOf() and act() as well.
enum MenuId : int32_t
{
    Root = 0,
    ShowWindow = 1,
    Pause = 2,
    Postpone = 3,
};
constexpr int32_t MenuItems[] = {ShowWindow, Pause, Postpone};

// False for Root, which is a valid parent to ask about but nothing to click; handlers that accept
// it test for it separately.
bool isMenuItem(int32_t id)
{
    return id == ShowWindow || id == Pause || id == Postpone;
}

// Process 4242 gets "org.kde.StatusNotifierItem-4242-1". The number at the end is fixed, so a
// second item in the same process would ask for the same name. open() requests this name and
// registerWithWatcher() announces it, so both must get the same text.
std::string itemName()
{
    return "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-1";
}

// The menu marks its access key with "_" where the window marks it with "&".
QString menuLabel(const QString &text)
{
    // "&Pause" becomes "_Pause". A doubled "&" is a literal one and a literal "_" has to be
    // doubled, so "A && B_C" becomes "A & B__C". The doubled case is tested before the single one,
    // which would otherwise turn both signs into access keys.
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_'))
            label += QLatin1String("__");
        else if (text[i] == QLatin1Char('&') && i + 1 < text.size() &&
                 text[i + 1] == QLatin1Char('&'))
            label += text[++i];
        else if (text[i] == QLatin1Char('&'))
            label += QLatin1Char('_');
        else
            label += text[i];
    }
    return label;
}

QString labelOf(int32_t id)
{
    // The texts are looked up in the contexts named here, so an entry shares its translation with
    // other uses of the same text there. Only the Pause text carries an "&" and needs converting.
    switch (id) {
    case ShowWindow:
        return QCoreApplication::translate("StatusItem", "Show the window");
    case Pause:
        return menuLabel(QCoreApplication::translate("CTimerDlg", "&Pause"));
    case Postpone:
        return QCoreApplication::translate("LastWarning", "Postpone");
    }
    return {};
}

// The icon as the protocol has it: width, height, ARGB in network byte order.
struct Pixmap
{
    int32_t width;
    int32_t height;
    // Four bytes a pixel, row after row from the top without padding: width * height * 4 in all.
    std::vector<uint8_t> argb;
};

std::vector<Pixmap> pixmapsOf(const QIcon &icon)
{
    std::vector<Pixmap> pixmaps;
    for (const int size : IconSizes) {
        // In this format each pixel is one QRgb with its colours not premultiplied by alpha; the
        // cast of the scan line below relies on it.
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // A null icon yields no image at any size, and the list stays empty; the panel then has
        // only the icon's name to go by.
        if (image.isNull())
            continue;
        // The size comes from the image, not from the request: an icon may give a smaller picture,
        // or a larger one on a scaled screen, and the byte count must agree with the size sent.
        Pixmap pixmap{image.width(), image.height(), {}};
        pixmap.argb.reserve(size_t(image.width()) * image.height() * 4);
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                // Written channel by channel, so the order does not depend on the machine:
                // 0x80FF0000 goes out as 80 FF 00 00, where copying the memory of a little-endian
                // machine would send 00 00 FF 80.
                pixmap.argb.insert(pixmap.argb.end(),
                                   {uint8_t(qAlpha(pixel)), uint8_t(qRed(pixel)),
                                    uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel))});
            }
        }
        pixmaps.push_back(std::move(pixmap));
    }
    return pixmaps;
}

int appendText(sd_bus_message *message, const QString &text)
{
    // The UTF-8 bytes are a temporary that lasts to the end of this statement, which is long
    // enough: sd-bus copies strings into the message.
    return sd_bus_message_append(message, "s", text.toUtf8().constData());
}

} // namespace

// The functions sd-bus calls. Nested, they can reach the item's private members and still be plain
// function pointers; the item itself arrives as userData, the "this" that open() registered. A
// negative result from a method handler makes sd-bus answer with an error.
struct StatusItem::Calls
{
    static StatusItem *self(void *userData) { return static_cast<StatusItem *>(userData); }

    // Answered, and acted on, once the bus says the caller is this user's;
    // any other is refused. Hidden meanwhile, there is nothing to act on.
    static int admit(sd_bus_message *call, StatusItem *item, std::vector<int32_t> ids,
                     std::vector<int32_t> unknown = {}, bool group = false)
    {
        // The lists are captured by value because the check may end after the handler has returned
        // and its own vectors are gone. The epoch is taken now, at the time of the click, to be
        // compared once the caller is known.
        return item->m_callers->admit(
            call, [item, ids, unknown, group, epoch = item->m_epoch](sd_bus_message *call) {
                // The reply goes out before any hook runs, so the panel does not wait for what the
                // click sets off. Its form depends on the method: EventGroup promises an array of
                // ids, the others an empty answer.
                if (group)
                    replyWithIds(call, unknown);
                else
                    sd_bus_reply_method_return(call, "");
                for (const int32_t id : ids) {
                    // Tested before each id, not just once: a hook run for an earlier click of the
                    // group may itself hide the item, and the remaining clicks must then do
                    // nothing.
                    if (epoch != item->m_epoch)
                        return;
                    item->act(id);
                }
            });
    }

    static void replyWithIds(sd_bus_message *call, const std::vector<int32_t> &ids)
    {
        sd_bus_message *reply = nullptr;
        // The length is in bytes, so three ids make 12. An empty list is a valid answer and says
        // that every id was known. With no bus given, sd-bus sends the message on the one it
        // belongs to.
        if (sd_bus_message_new_method_return(call, &reply) >= 0 &&
            sd_bus_message_append_array(reply, 'i', ids.data(), ids.size() * sizeof(int32_t)) >= 0)
            sd_bus_send(nullptr, reply, nullptr);
        // Runs on failure too: the pointer is then still null or holds an unsent message, and
        // unref accepts both.
        sd_bus_message_unref(reply);
    }

    static int onActivate(sd_bus_message *call, void *userData, sd_bus_error *)
    {
        int32_t x = 0, y = 0;
        // The click's position is read but not used, as the window has a place of its own. Primary
        // and secondary activation both end here.
        if (sd_bus_message_read(call, "ii", &x, &y) < 0)
            return -EINVAL;
        return admit(call, self(userData), {ShowWindow});
    }
    static int onIgnored(sd_bus_message *call, void *, sd_bus_error *)
    {
        // Answered although nothing is done, so that the panel does not get an error for an
        // ordinary gesture.
        return sd_bus_reply_method_return(call, "");
    }

    static int pixmapsProperty(sd_bus_message *reply, const StatusItem *item, bool withPixels)
    {
        // The array is opened and closed even without pixels, since the signature demands one; the
        // tooltip uses the empty form. Here and in the builders below, r keeps the first failure,
        // the remaining steps are skipped and the failure is returned.
        int r = sd_bus_message_open_container(reply, 'a', "(iiay)");
        if (withPixels) {
            for (const Pixmap &pixmap : pixmapsOf(item->m_icon)) {
                if (r >= 0)
                    r = sd_bus_message_open_container(reply, 'r', "iiay");
                if (r >= 0)
                    r = sd_bus_message_append(reply, "ii", pixmap.width, pixmap.height);
                if (r >= 0)
                    r = sd_bus_message_append_array(reply, 'y', pixmap.argb.data(),
                                                    pixmap.argb.size());
                if (r >= 0)
                    r = sd_bus_message_close_container(reply);
            }
        }
        return r >= 0 ? sd_bus_message_close_container(reply) : r;
    }

    static int getItemProperty(sd_bus *, const char *, const char *, const char *property,
                               sd_bus_message *reply, void *userData, sd_bus_error *)
    {
        const StatusItem *item = self(userData);
        // One getter serves the whole item table. Whatever no test below matches is answered as
        // the tooltip, so a property added to ItemTable needs its own branch here, or it would be
        // written with the wrong type.
        const std::string_view name = property;
        if (name == "Category")
            return sd_bus_message_append(reply, "s", "ApplicationStatus");
        if (name == "Id")
            return appendText(reply, QCoreApplication::applicationName());
        if (name == "Title")
            return appendText(reply, item->m_shown.title);
        if (name == "Status")
            return sd_bus_message_append(reply, "s", "Active");
        if (name == "WindowId")
            return sd_bus_message_append(reply, "i", int32_t(0));
        if (name == "IconName")
            return sd_bus_message_append(reply, "s", IconName);
        if (name == "IconPixmap")
            return pixmapsProperty(reply, item, true);
        if (name == "OverlayIconName" || name == "AttentionIconName")
            return sd_bus_message_append(reply, "s", "");
        // False, so that a plain click reaches Activate and shows the window instead of opening
        // the menu.
        if (name == "ItemIsMenu")
            return sd_bus_message_append(reply, "b", 0);
        if (name == "Menu")
            return sd_bus_message_append(reply, "o", MenuPath);
        // ToolTip: icon name, its pixels (none: the item's), title, text.
        int r = sd_bus_message_open_container(reply, 'r', "sa(iiay)ss");
        if (r >= 0)
            r = sd_bus_message_append(reply, "s", "");
        if (r >= 0)
            r = pixmapsProperty(reply, item, false);
        if (r >= 0)
            r = appendText(reply, item->m_shown.title);
        if (r >= 0)
            r = appendText(reply, item->m_shown.details);
        return r >= 0 ? sd_bus_message_close_container(reply) : r;
    }

    // The menu: every property of an item, whichever are asked for.
    static int appendItemProperties(sd_bus_message *reply, const StatusItem *item, int32_t id)
    {
        // Sends everything because the protocol lets a panel ask for a selection by name, and the
        // callers do not pass that selection on. The root says only that it has a submenu; without
        // this a panel need not look for children.
        int r = sd_bus_message_open_container(reply, 'a', "{sv}");
        if (id == Root) {
            if (r >= 0)
                r = sd_bus_message_append(reply, "{sv}", "children-display", "s", "submenu");
        } else {
            // Only Postpone can be greyed out. The same condition stands in onGetProperty() and
            // act(), and the three have to agree.
            const bool enabled = id != Postpone || item->m_shown.canPostpone;
            if (r >= 0)
                r = sd_bus_message_append(reply, "{sv}", "label", "s",
                                          labelOf(id).toUtf8().constData());
            if (r >= 0)
                r = sd_bus_message_append(reply, "{sv}", "enabled", "b", int(enabled));
            if (r >= 0)
                r = sd_bus_message_append(reply, "{sv}", "visible", "b", 1);
        }
        return r >= 0 ? sd_bus_message_close_container(reply) : r;
    }

    static int appendLayout(sd_bus_message *reply, const StatusItem *item, int32_t id,
                            bool withChildren)
    {
        // Writes one node as id, properties and children. D-Bus has no recursive types, so each
        // child is wrapped in a variant holding another node. The children are written without
        // children of their own, which ends the recursion after one level.
        int r = sd_bus_message_open_container(reply, 'r', "ia{sv}av");
        if (r >= 0)
            r = sd_bus_message_append(reply, "i", id);
        if (r >= 0)
            r = appendItemProperties(reply, item, id);
        if (r >= 0)
            r = sd_bus_message_open_container(reply, 'a', "v");
        // For any other node the array of children stays empty, but it is still there, as the
        // signature requires.
        if (id == Root && withChildren) {
            for (const int32_t child : MenuItems) {
                if (r >= 0)
                    r = sd_bus_message_open_container(reply, 'v', "(ia{sv}av)");
                if (r >= 0)
                    r = appendLayout(reply, item, child, false);
                if (r >= 0)
                    r = sd_bus_message_close_container(reply);
            }
        }
        if (r >= 0)
            r = sd_bus_message_close_container(reply);
        return r >= 0 ? sd_bus_message_close_container(reply) : r;
    }

    static int onGetLayout(sd_bus_message *call, void *userData, sd_bus_error *error)
    {
        const StatusItem *item = self(userData);
        int32_t parent = 0, depth = 0;
        if (sd_bus_message_read(call, "ii", &parent, &depth) < 0)
            return -EINVAL;
        // Checked before anything is built: the functions below would describe an unknown id as an
        // entry with an empty label.
        if (parent != Root && !isMenuItem(parent))
            return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "no such menu item");
        sd_bus_message *reply = nullptr;
        int r = sd_bus_message_new_method_return(call, &reply);
        // The revision leads the reply, so that the panel can tell whether this layout is as new
        // as the LayoutUpdated signal it last saw.
        if (r >= 0)
            r = sd_bus_message_append(reply, "u", item->m_menuRevision);
        // A depth of 0 asks for the node alone; any other, including -1 for no limit, gets the
        // children, as the menu is just one level deep. The list of wanted property names is left
        // unread.
        if (r >= 0)
            r = appendLayout(reply, item, parent, depth != 0);
        if (r >= 0)
            r = sd_bus_send(nullptr, reply, nullptr);
        sd_bus_message_unref(reply);
        // A positive result tells sd-bus that the call is dealt with, the reply having been sent
        // above.
        return r < 0 ? r : 1;
    }

    static int onGetGroupProperties(sd_bus_message *call, void *userData, sd_bus_error *)
    {
        const StatusItem *item = self(userData);
        std::vector<int32_t> ids;
        const void *data = nullptr;
        size_t size = 0;
        // Gives a pointer into the message itself and a size in bytes: 12 bytes are three ids.
        if (sd_bus_message_read_array(call, 'i', &data, &size) < 0)
            return -EINVAL;
        const auto *read = static_cast<const int32_t *>(data);
        ids.assign(read, read + size / sizeof(int32_t));
        sd_bus_message *reply = nullptr;
        int r = sd_bus_message_new_method_return(call, &reply);
        if (r >= 0)
            r = sd_bus_message_open_container(reply, 'a', "(ia{sv})");
        for (const int32_t id : ids) {
            // Ids that are not in the menu are left out of the answer instead of failing the whole
            // request, so the reply may be shorter than the question.
            if (id != Root && !isMenuItem(id))
                continue;
            if (r >= 0)
                r = sd_bus_message_open_container(reply, 'r', "ia{sv}");
            if (r >= 0)
                r = sd_bus_message_append(reply, "i", id);
            if (r >= 0)
                r = appendItemProperties(reply, item, id);
            if (r >= 0)
                r = sd_bus_message_close_container(reply);
        }
        if (r >= 0)
            r = sd_bus_message_close_container(reply);
        if (r >= 0)
            r = sd_bus_send(nullptr, reply, nullptr);
        sd_bus_message_unref(reply);
        return r < 0 ? r : 1;
    }

    static int onGetProperty(sd_bus_message *call, void *userData, sd_bus_error *error)
    {
        const StatusItem *item = self(userData);
        int32_t id = 0;
        const char *name = nullptr;
        if (sd_bus_message_read(call, "is", &id, &name) < 0)
            return -EINVAL;
        const std::string_view property = name;
        // The same values as in appendItemProperties(), one at a time and wrapped in a variant; a
        // change to either must be made in both.
        if (isMenuItem(id) && property == "label")
            return sd_bus_reply_method_return(call, "v", "s", labelOf(id).toUtf8().constData());
        if (isMenuItem(id) && property == "enabled")
            return sd_bus_reply_method_return(call, "v", "b",
                                              int(id != Postpone || item->m_shown.canPostpone));
        if (isMenuItem(id) && property == "visible")
            return sd_bus_reply_method_return(call, "v", "b", 1);
        return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "no such property");
    }

    // Only a click on an item of the menu counts.
    static bool readEvent(sd_bus_message *call, int32_t *id, bool *clicked)
    {
        const char *kind = nullptr;
        uint32_t timestamp = 0;
        // Reads one event in the order of its signature "isvu". The variant carries nothing needed
        // here but has to be skipped to get at the timestamp behind it. False means the message
        // could not be read; an event that is merely no click returns true with clicked unset.
        if (sd_bus_message_read(call, "is", id, &kind) < 0 || sd_bus_message_skip(call, "v") < 0 ||
            sd_bus_message_read(call, "u", &timestamp) < 0)
            return false;
        *clicked = std::string_view(kind) == "clicked" && isMenuItem(*id);
        return true;
    }

    static int onEvent(sd_bus_message *call, void *userData, sd_bus_error *)
    {
        int32_t id = 0;
        bool clicked = false;
        if (!readEvent(call, &id, &clicked))
            return -EINVAL;
        // Hovering, opening and the like change nothing, so they are answered without having the
        // caller checked.
        if (!clicked)
            return sd_bus_reply_method_return(call, "");
        return admit(call, self(userData), {id});
    }

    static int onEventGroup(sd_bus_message *call, void *userData, sd_bus_error *)
    {
        // Sorts the events into clicks and ids to report back. A click on 2, a hover on 3 and a
        // click on 9 give clicked {2} and unknown {9}: the reply names 9, and only 2 is acted on.
        std::vector<int32_t> clicked, unknown;
        if (sd_bus_message_enter_container(call, 'a', "(isvu)") < 0)
            return -EINVAL;
        int r;
        // Entering gives 0 at the end of the array and a negative value on an error; both end the
        // loop and are told apart after it. Each structure must be left again before the next can
        // be entered.
        while ((r = sd_bus_message_enter_container(call, 'r', "isvu")) > 0) {
            int32_t id = 0;
            bool isClick = false;
            if (!readEvent(call, &id, &isClick) || sd_bus_message_exit_container(call) < 0)
                return -EINVAL;
            if (isClick)
                clicked.push_back(id);
            else if (id != Root && !isMenuItem(id))
                unknown.push_back(id);
        }
        if (r < 0 || sd_bus_message_exit_container(call) < 0)
            return -EINVAL;
        // With nothing to act on there is no need to check the caller, and the reply goes out at
        // once.
        if (clicked.empty()) {
            replyWithIds(call, unknown);
            return 1;
        }
        return admit(call, self(userData), clicked, unknown, true);
    }

    static int onAboutToShow(sd_bus_message *call, void *, sd_bus_error *)
    {
        // False says that the menu need not be read again before it opens: changed() has already
        // announced any change with LayoutUpdated.
        return sd_bus_reply_method_return(call, "b", 0);
    }
    static int onAboutToShowGroup(sd_bus_message *call, void *, sd_bus_error *)
    {
        // Two empty arrays, given by their counts: no menu needs an update, and no id is reported
        // as unknown.
        return sd_bus_reply_method_return(call, "aiai", 0, 0);
    }

    static int getMenuProperty(sd_bus *, const char *, const char *, const char *property,
                               sd_bus_message *reply, void *, sd_bus_error *)
    {
        // As with the item, the last line answers for whatever was not matched above it, so a new
        // entry in the menu's table needs a branch before it.
        const std::string_view name = property;
        if (name == "Version")
            return sd_bus_message_append(reply, "u", uint32_t(3));
        if (name == "TextDirection")
            return sd_bus_message_append(reply, "s",
                                         QGuiApplication::isRightToLeft() ? "rtl" : "ltr");
        if (name == "Status")
            return sd_bus_message_append(reply, "s", "normal");
        return sd_bus_message_append(reply, "as", 0); // IconThemePath
    }

    static int onWatcherOwner(sd_bus_message *signal, void *userData, sd_bus_error *)
    {
        // The signal carries the name, its former owner and its new one. An empty new owner means
        // that the watcher has gone, and there is nobody to register with until the next such
        // signal.
        const char *name = nullptr, *before = nullptr, *after = nullptr;
        // Only the bus says who owns a name.
        if (!platform::isFrom(signal, platform::bus::Driver) ||
            sd_bus_message_read(signal, "sss", &name, &before, &after) < 0 ||
            std::string_view(name) != WatcherName || !*after)
            return 0;
        // A watcher that has just started, or started again, knows of no items, so this one has to
        // announce itself anew.
        self(userData)->registerWithWatcher(sd_bus_message_get_bus(signal));
        return 0;
    }

    static const sd_bus_vtable ItemTable[];
    static const sd_bus_vtable MenuTable[];
};

// clang-format off
const sd_bus_vtable StatusItem::Calls::ItemTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Category", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Id", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Title", "s", getItemProperty, 0, 0),
    SD_BUS_PROPERTY("Status", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("WindowId", "i", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("IconName", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("IconPixmap", "a(iiay)", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("OverlayIconName", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AttentionIconName", "s", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("ToolTip", "(sa(iiay)ss)", getItemProperty, 0, 0),
    SD_BUS_PROPERTY("ItemIsMenu", "b", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Menu", "o", getItemProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("Activate", "ii", "", onActivate, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SecondaryActivate", "ii", "", onActivate, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("ContextMenu", "ii", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Scroll", "is", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("NewTitle", "", 0),
    SD_BUS_SIGNAL("NewIcon", "", 0),
    SD_BUS_SIGNAL("NewToolTip", "", 0),
    SD_BUS_SIGNAL("NewStatus", "s", 0),
    SD_BUS_VTABLE_END,
};

// sd-bus turns away a call whose arguments do not match the signature given here before its
// handler runs, so the signatures must follow what the handlers read and write. The UNPRIVILEGED
// flag lifts sd-bus's own privilege check; the handlers that act on a click go through admit()
// instead.
const sd_bus_vtable StatusItem::Calls::MenuTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Version", "u", getMenuProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("TextDirection", "s", getMenuProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Status", "s", getMenuProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("IconThemePath", "as", getMenuProperty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("GetLayout", "iias", "u(ia{sv}av)", onGetLayout, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("GetGroupProperties", "aias", "a(ia{sv})", onGetGroupProperties, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("GetProperty", "is", "v", onGetProperty, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Event", "isvu", "", onEvent, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("EventGroup", "a(isvu)", "ai", onEventGroup, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("AboutToShow", "i", "b", onAboutToShow, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("AboutToShowGroup", "ai", "aiai", onAboutToShowGroup, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("ItemsPropertiesUpdated", "a(ia{sv})a(ias)", 0),
    SD_BUS_SIGNAL("LayoutUpdated", "ui", 0),
    SD_BUS_SIGNAL("ItemActivationRequested", "iu", 0),
    SD_BUS_VTABLE_END,
};
// clang-format on

StatusItem::StatusItem(QObject *parent, QIcon icon, Hooks hooks, uid_t owner)
    : QObject(parent), m_bus(new platform::EventLoopBus(this)),
      m_callers(new platform::CallerCheck(m_bus, owner)), m_icon(std::move(icon)),
      m_hooks(std::move(hooks))
{
}

StatusItem::~StatusItem()
{
    // The object tables hold a pointer to this item, and m_bus, a child object, is deleted only by
    // the QObject destructor, after the icon and hooks are gone. Closing here ends the calls while
    // these still exist.
    hide();
}

void StatusItem::show(const Shown &shown)
{
    // The setting is read at the first show() after a hide() and then kept, so a change to it
    // takes effect only once the item has been hidden and is shown again.
    if (!m_visible) {
        m_visible = true;
        m_off = settings::read(settings::Tray) == 0;
    }
    if (m_off)
        return;
    // Stored before the connection is opened, so that a panel reading the properties right after
    // registration finds the new state.
    const Shown before = std::exchange(m_shown, shown);
    // A connection lost meanwhile is made again, and the item registered anew.
    if (!m_bus->bus()) {
        // No change signals are needed here, as a newly registered item is read in full. Should
        // opening fail, a later show() that finds no connection tries again.
        open();
        return;
    }
    changed(before);
}

void StatusItem::hide()
{
    // A click admitted under epoch 4 finds 5 when its check comes back and is dropped, even if the
    // item has been shown again by then.
    ++m_epoch;
    m_visible = m_off = false;
    // Ends the connection and with it the bus name, from which the watcher learns that the item is
    // gone.
    m_bus->close();
}

bool StatusItem::open()
{
    // The callback holds this by reference, so it must have run by the time open() returns.
    const std::string name = itemName();
    // The objects come first, so that a panel calling as soon as it hears of the item finds them.
    // The match and the name are requested without waiting, which keeps the event loop free; the
    // bus handles messages in the order sent, so the name request precedes the registration. With
    // no slots asked for, all of it lasts as long as the connection.
    return m_bus->open([this, &name](sd_bus *bus) {
        // The watcher's coming is watched before the item is registered: one
        // starting in between is not missed.
        if (sd_bus_add_object_vtable(bus, nullptr, ItemPath, ItemInterface, Calls::ItemTable,
                                     this) < 0 ||
            sd_bus_add_object_vtable(bus, nullptr, MenuPath, MenuInterface, Calls::MenuTable,
                                     this) < 0 ||
            sd_bus_add_match_async(bus, nullptr, WatcherComes, Calls::onWatcherOwner, nullptr,
                                   this) < 0 ||
            sd_bus_request_name_async(bus, nullptr, name.c_str(), 0, nullptr, nullptr) < 0)
            return false;
        // For a watcher that is already running; one that starts later is met by onWatcherOwner().
        registerWithWatcher(bus);
        return true;
    });
}

// Not started on demand, and no answer waited for: with no watcher, nothing shows.
void StatusItem::registerWithWatcher(sd_bus *bus)
{
    sd_bus_message *call = nullptr;
    // WatcherName stands here twice, as the destination and as the interface, because the two are
    // spelled alike.
    if (sd_bus_message_new_method_call(bus, &call, WatcherName, WatcherPath, WatcherName,
                                       "RegisterStatusNotifierItem") >= 0 &&
        sd_bus_message_append(call, "s", itemName().c_str()) >= 0 &&
        sd_bus_message_set_auto_start(call, 0) >= 0 &&
        sd_bus_message_set_expect_reply(call, 0) >= 0)
        sd_bus_send(bus, call, nullptr);
    sd_bus_message_unref(call);
}

// The panel reads again only what it is told has changed.
void StatusItem::changed(const Shown &before)
{
    sd_bus *bus = m_bus->bus();
    if (before.title != m_shown.title)
        sd_bus_emit_signal(bus, ItemPath, ItemInterface, "NewTitle", "");
    // The tooltip repeats the title, so a new title sends both signals, while new details alone
    // send just this one.
    if (before.title != m_shown.title || before.details != m_shown.details)
        sd_bus_emit_signal(bus, ItemPath, ItemInterface, "NewToolTip", "");
    // The revision is raised before it is sent, so a GetLayout that follows returns the same
    // number. Naming the root makes the panel read the whole menu again.
    if (before.canPostpone != m_shown.canPostpone)
        sd_bus_emit_signal(bus, MenuPath, MenuInterface, "LayoutUpdated", "ui", ++m_menuRevision,
                           int32_t(Root));
    // Signals queued above may have changed what sd-bus waits for on its socket, so the event
    // loop's watch on it is renewed.
    m_bus->rearm();
}

void StatusItem::act(int menuId)
{
    // Postpone is tested again because the panel may still show an older menu, or the state may
    // have changed while the caller was being checked.
    if (menuId == ShowWindow)
        m_hooks.showWindow();
    else if (menuId == Pause)
        m_hooks.pause();
    else if (menuId == Postpone && m_shown.canPostpone)
        m_hooks.postpone();
}
