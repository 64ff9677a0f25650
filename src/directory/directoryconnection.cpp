/*
 * Wraps the LDAP client library in a connection that is opened, bound and then searched page by
 * page. open() leaves a live handle that bind() and search() require; both throw when there is
 * none. search() copies each page out of the library's memory into DirectoryEntry values, works
 * out each entry's key, and hands the page to the caller's handler before asking for the next.
 * Failures become DirectoryError, with the server address kept by open() leading the text.
 */
#include "directory/directoryconnection.h"

#include <ldap.h>

#include <sys/time.h>

#include <cstring>

#include <QCoreApplication>

namespace tallimar {

namespace {

// Both are in lower case because search() stores attribute names that way.
const QString EntryUuid = QStringLiteral("entryuuid");
const QString ObjectGuid = QStringLiteral("objectguid");

QString libraryText(int code) { return QString::fromUtf8(ldap_err2string(code)); }

// The server's own words about the last failure, when it gave any.
QString diagnosticOf(LDAP* ld) {
    if (!ld) return {};
    char* message = nullptr;
    if (ldap_get_option(ld, LDAP_OPT_DIAGNOSTIC_MESSAGE, &message) != LDAP_OPT_SUCCESS || !message) return {};
    QString text = QString::fromUtf8(message).trimmed();
    ldap_memfree(message);
    return text;
}

// Gives "what: library text (code)", followed by ": " and the server's words when there are any.
QString failureText(const QString& what, int code, const QString& diagnostic) {
    QString text = what + QStringLiteral(": ") + libraryText(code) + QStringLiteral(" (%1)").arg(code);
    if (!diagnostic.isEmpty()) text += QStringLiteral(": ") + diagnostic;
    return text;
}

}  // namespace

// Defined here so that the header needs no LDAP types.
struct DirectoryConnection::Handle {
    LDAP* ld = nullptr;
};

// The name is lowered to match the stored ones, so any spelling of its case finds it. An attribute
// that is absent and one without values both give empty text.
QString DirectoryEntry::text(const QString& attribute) const {
    const auto found = values.constFind(attribute.toLower());
    if (found == values.constEnd() || found->isEmpty()) return {};
    return QString::fromUtf8(found->first());
}

QByteArray DirectoryEntry::bytes(const QString& attribute) const {
    const auto found = values.constFind(attribute.toLower());
    if (found == values.constEnd() || found->isEmpty()) return {};
    return found->first();
}

// Bytes 00 01 02 up to 0F give {03020100-0504-0706-0809-0A0B0C0D0E0F}: the first three groups are
// reversed, the rest keep their order. The digits are in upper case, so keys compare equal only
// with text written the same way.
QString objectGuidText(const QByteArray& guid) {
    if (guid.size() != 16) return {};
    const auto b = [&](int i) { return quint8(guid[i]); };
    // The first three groups are stored with their lowest byte first.
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    QString text = QStringLiteral("{");
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += u'-';
        text += QStringLiteral("%1").arg(b(order[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return text + u'}';
}

DirectoryConnection::DirectoryConnection() : handle_(new Handle) {}

DirectoryConnection::~DirectoryConnection() {
    close();
    delete handle_;
}

// Clearing the pointer makes a second call harmless, which open() and the destructor rely on.
void DirectoryConnection::close() {
    if (handle_->ld) {
        ldap_unbind_ext_s(handle_->ld, nullptr, nullptr);
        handle_->ld = nullptr;
    }
}

// Drops any earlier connection first, so one object can be opened again. ldap_initialize only
// prepares the handle; without StartTLS, an unreachable server shows up at the first bind or
// search.
void DirectoryConnection::open(const QString& uri, bool startTls, int timeoutSeconds) {
    close();
    uri_ = uri.trimmed();
    if (uri_.isEmpty())
        throw DirectoryError(QCoreApplication::translate("DirectoryConnection", "No directory server is set (--uri)"));
    const QByteArray address = uri_.toUtf8();
    LDAP* ld = nullptr;
    const int rc = ldap_initialize(&ld, address.constData());
    if (rc != LDAP_SUCCESS || !ld) {
        if (ld) ldap_unbind_ext_s(ld, nullptr, nullptr);
        throw DirectoryError(failureText(uri_, rc, {}));
    }
    // Stored before StartTLS is tried, so that close() can release it if that fails.
    handle_->ld = ld;
    const int version = LDAP_VERSION3;
    ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    // Referrals would be followed with the same credentials to another server.
    const int off = 0;
    ldap_set_option(ld, LDAP_OPT_REFERRALS, &off);
    timeval timeout{timeoutSeconds, 0};
    ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &timeout);
    ldap_set_option(ld, LDAP_OPT_TIMEOUT, &timeout);
    if (startTls) {
        const int tls = ldap_start_tls_s(ld, nullptr, nullptr);
        if (tls != LDAP_SUCCESS) {
            // Read before close(), which frees the handle the diagnostic belongs to.
            const QString diagnostic = diagnosticOf(ld);
            close();
            throw DirectoryError(failureText(uri_ + QStringLiteral(": StartTLS"), tls, diagnostic));
        }
    }
}

void DirectoryConnection::bind(const QString& dn, const QString& password) {
    if (!handle_->ld)
        throw DirectoryError(QCoreApplication::translate("DirectoryConnection", "No directory server is connected"));
    const QByteArray name = dn.toUtf8();
    // With an empty name the password is ignored, so an anonymous bind never sends one.
    QByteArray secret = dn.isEmpty() ? QByteArray() : password.toUtf8();
    berval credentials{ber_len_t(secret.size()), secret.data()};
    // A null mechanism is the simple bind.
    const int rc = ldap_sasl_bind_s(handle_->ld, dn.isEmpty() ? nullptr : name.constData(), nullptr, &credentials,
                                    nullptr, nullptr, nullptr);
    // Overwrites this copy before the result is looked at, so the failure path is covered too.
    secret.fill('\0');
    if (rc != LDAP_SUCCESS) {
        const QString who = dn.isEmpty() ? QCoreApplication::translate("DirectoryConnection", "anonymous bind")
                                         : QCoreApplication::translate("DirectoryConnection", "bind as ") + dn;
        throw DirectoryError(failureText(uri_ + QStringLiteral(": ") + who, rc, diagnosticOf(handle_->ld)));
    }
}

// Each round sends the search again with the cookie from the previous answer, until the server
// returns an empty one. With 2500 matches and pages of 1000, the handler sees counts of 1000, 2000
// and 2500. Pages already handed over stay with the caller if a later one throws.
bool DirectoryConnection::search(const QString& base, const QString& filter, const QStringList& attributes,
                                 const PageHandler& handler, int pageSize) {
    LDAP* ld = handle_->ld;
    if (!ld)
        throw DirectoryError(QCoreApplication::translate("DirectoryConnection", "No directory server is connected"));
    // Operational attributes come only when asked by name, so both keys are.
    QList<QByteArray> names;
    QStringList asked;
    // Duplicates are dropped without regard to case, so a caller that already asks for "entryuuid"
    // does not get it requested twice.
    for (const QString& attribute :
         attributes + QStringList{QStringLiteral("entryUUID"), QStringLiteral("objectGUID")}) {
        if (attribute.isEmpty() || asked.contains(attribute, Qt::CaseInsensitive)) continue;
        asked << attribute;
        names << attribute.toUtf8();
    }
    // The array points into the buffers of names and ends with a null, as the library expects.
    // names must therefore stay unchanged until the last page is read.
    std::vector<char*> attrs;
    for (QByteArray& name : names) attrs.push_back(name.data());
    attrs.push_back(nullptr);
    const QByteArray baseBytes = base.toUtf8();
    const QByteArray filterBytes = filter.toUtf8();
    const QString what = uri_ + QCoreApplication::translate("DirectoryConnection", ": search of ") + base;

    berval cookie{0, nullptr};
    qint64 read = 0;
    for (;;) {
        LDAPControl* pageControl = nullptr;
        // The first request carries no cookie. The 1 marks the control as critical, so a server
        // that cannot page must refuse the search instead of ignoring the control.
        int rc = ldap_create_page_control(ld, ber_int_t(pageSize), cookie.bv_val ? &cookie : nullptr, 1, &pageControl);
        if (rc != LDAP_SUCCESS) {
            ber_memfree(cookie.bv_val);
            throw DirectoryError(failureText(what, rc, diagnosticOf(ld)));
        }
        LDAPControl* controls[] = {pageControl, nullptr};
        LDAPMessage* result = nullptr;
        rc = ldap_search_ext_s(ld, baseBytes.constData(), LDAP_SCOPE_SUBTREE, filterBytes.constData(), attrs.data(), 0,
                               controls, nullptr, nullptr, 0, &result);
        ldap_control_free(pageControl);
        // The cookie has been sent, so it is freed and cleared here; the exits below then free
        // only what the new answer brought.
        ber_memfree(cookie.bv_val);
        cookie = {0, nullptr};
        // A failure that still came with a result goes on to ldap_parse_result below, which yields
        // the server's own code and message.
        if (rc != LDAP_SUCCESS && !result) throw DirectoryError(failureText(what, rc, diagnosticOf(ld)));

        std::vector<DirectoryEntry> page;
        for (LDAPMessage* entry = ldap_first_entry(ld, result); entry; entry = ldap_next_entry(ld, entry)) {
            DirectoryEntry found;
            if (char* dn = ldap_get_dn(ld, entry)) {
                found.dn = QString::fromUtf8(dn);
                ldap_memfree(dn);
            }
            BerElement* ber = nullptr;
            for (char* attribute = ldap_first_attribute(ld, entry, &ber); attribute;
                 attribute = ldap_next_attribute(ld, entry, ber)) {
                QList<QByteArray>& values = found.values[QString::fromUtf8(attribute).toLower()];
                if (berval** list = ldap_get_values_len(ld, entry, attribute)) {
                    for (berval** value = list; *value; ++value) {
                        values << QByteArray((*value)->bv_val, qsizetype((*value)->bv_len));
                    }
                    ldap_value_free_len(list);
                }
                ldap_memfree(attribute);
            }
            if (ber) ber_free(ber, 0);
            // objectGUID wins when an entry has both. One that is not 16 bytes long leaves the key
            // empty, with no fallback to entryUUID.
            const QByteArray guid = found.bytes(ObjectGuid);
            found.key = guid.isEmpty() ? found.text(EntryUuid) : objectGuidText(guid);
            page.push_back(std::move(found));
        }

        int code = LDAP_SUCCESS;
        char* message = nullptr;
        LDAPControl** returned = nullptr;
        // The final 1 frees result as well, so the entries had to be copied out before this call.
        rc = ldap_parse_result(ld, result, &code, nullptr, &message, nullptr, &returned, 1);
        const QString serverText = message ? QString::fromUtf8(message).trimmed() : QString();
        if (message) ldap_memfree(message);
        if (rc != LDAP_SUCCESS || code != LDAP_SUCCESS) {
            if (returned) ldap_controls_free(returned);
            throw DirectoryError(failureText(what, rc != LDAP_SUCCESS ? rc : code, serverText));
        }
        bool more = false;
        // An answer without the paging control leaves more false, and the search ends with this
        // page.
        if (LDAPControl* response = ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, returned, nullptr)) {
            ber_int_t estimate = 0;
            if (ldap_parse_pageresponse_control(ld, response, &estimate, &cookie) == LDAP_SUCCESS) {
                more = cookie.bv_val && cookie.bv_len > 0;
            }
        }
        if (returned) ldap_controls_free(returned);
        read += qint64(page.size());
        // Called for the last page and for an empty one too, so a search without matches still
        // reports once. Stopping on the last page also returns false.
        if (handler && !handler(page, read)) {
            ber_memfree(cookie.bv_val);
            return false;
        }
        if (!more) {
            ber_memfree(cookie.bv_val);
            return true;
        }
    }
}

}  // namespace tallimar
