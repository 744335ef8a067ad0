/*
 * Runs the login dialog. Its first showing reads the database settings, may create a first
 * installation, opens the registry database, lists its company codes and fills in the remembered
 * login. eventFilter watches the entry widgets: it moves focus between fields and turns Enter on
 * the password or the OK button into a click. login() passes the entry to LoginCheck. Only on
 * acceptance does it identify the user for auditing, open the company's data database, run the
 * first-administrator offer and call the main-window opener with the user's rights. The
 * remember-me record is written and the dialog accepted only after all of that finishes without a
 * caught error; refusals and failures show a message box and leave the dialog open.
 */
#include "TFrm_Giris.h"

#include "FirstAdministratorOffer.h"
#include "FirstInstallationDialog.h"
#include "LoginCheck.h"
#include "LoginEmblem.h"
#include "MakerContact.h"
#include "StartupInstallation.h"

#include "data/AuditSession.h"
#include "data/SetupError.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "fb/Error.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/IniWriteError.h"
#include "settings/RememberedLogin.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString WarningCaption = u"Uyarı"_s;

// The href is only a tag ("web" or "mail"), and the connected slot opens the target through
// MakerContact instead. The visible text is HTML-escaped, so an address containing & or < shows as
// typed.
QString link(const QString &target, const QString &text)
{
    return u"<a href=\"%1\">%2</a>"_s.arg(target, text.toHtmlEscaped());
}

} // namespace

// The account prompt is FirstInstallationDialog::ask until setAccountPrompt replaces it. The
// customize and title hints give the dialog a title bar with no title-bar buttons.
TFrm_Giris::TFrm_Giris(TFrm_DataModule_Firma &registry, TFrm_DataModule &companyData,
                       MainWindowOpening openMainWindow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_registry(registry)
    , m_companyData(companyData)
    , m_openMainWindow(std::move(openMainWindow))
    , m_accountPrompt(&FirstInstallationDialog::ask)
    , m_company(new QComboBox)
    , m_user(new QLineEdit)
    , m_password(new QLineEdit)
    , m_remember(new QCheckBox(u"Kullanıcı Bilgilerini Anımsa "_s))
    , m_ok(new QPushButton(u"&Tamam"_s))
    , m_cancel(new QPushButton(u"İ&ptal"_s))
{
    setObjectName(u"Frm_Giris"_s);
    setWindowTitle(u"Tavus Yazılım  - Senet Yazdırma Programı 1.0.6"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(createLoginGroup());
    // The dialog takes the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &TFrm_Giris::login);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This filter on these four widgets is what gives Enter and the arrow keys their meaning. The
    // check box and İ&ptal are not watched, so keys there keep their default handling.
    for (QWidget *watched : {static_cast<QWidget *>(m_company), static_cast<QWidget *>(m_user),
                             static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_ok)})
        watched->installEventFilter(this);
    m_company->setFocus();
}

void TFrm_Giris::setAccountPrompt(AccountPrompt prompt)
{
    m_accountPrompt = std::move(prompt);
}

QWidget *TFrm_Giris::createLoginGroup()
{
    auto *group = new QGroupBox(u" Kullanıcı Girişi "_s);

    auto *picture = new QLabel;
    picture->setPixmap(LoginEmblem::pixmap(88, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setContentsMargins(4, 4, 16, 4);

    m_company->setObjectName(u"companyCode"_s);
    m_company->setEditable(true);
    // A typed code is never added to the list, so the list holds only the codes read from
    // Tbl_Firmalar.
    m_company->setInsertPolicy(QComboBox::NoInsert);
    // Codes are matched with their exact letters; completion must not retype them.
    m_company->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_user->setObjectName(u"userName"_s);
    m_password->setObjectName(u"password"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_remember->setObjectName(u"remember"_s);
    m_ok->setObjectName(u"ok"_s);
    m_cancel->setObjectName(u"cancel"_s);
    // Enter is handled by the key table of this window alone: an automatic
    // default button would turn Enter on the check box into a click.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    for (QWidget *field : {static_cast<QWidget *>(m_company), static_cast<QWidget *>(m_user),
                           static_cast<QWidget *>(m_password)})
        field->setMinimumWidth(230);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    const auto addRow = [&](int row, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    addRow(0, u"Firma Kodu :"_s, m_company);
    addRow(1, u"Kullanıcı Adı:"_s, m_user);
    addRow(2, u"Şifre           :"_s, m_password);
    fields->addWidget(m_remember, 3, 1);

    auto *entry = new QHBoxLayout;
    entry->addWidget(picture);
    entry->addLayout(fields);

    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);
    buttons->addLayout(buttonRow);

    auto *footer = new QHBoxLayout;
    footer->addWidget(createContactBlock());
    footer->addStretch();
    footer->addLayout(buttons);

    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(14, 16, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(entry);
    layout->addWidget(rule);
    layout->addLayout(footer);
    return group;
}

QWidget *TFrm_Giris::createContactBlock()
{
    auto *block = new QWidget;
    block->setObjectName(u"contact"_s);
    auto *maker = new QLabel(MakerContact::name());
    QFont bold = maker->font();
    bold.setBold(true);
    maker->setFont(bold);
    auto *phones = new QLabel(u"Tel : %1    Gsm : %2"_s.arg(MakerContact::phone(), MakerContact::mobile()));

    auto *web = new QLabel(link(u"web"_s, MakerContact::webAddress()));
    auto *mail = new QLabel(link(u"mail"_s, MakerContact::mailAddress()));
    web->setObjectName(u"webLink"_s);
    mail->setObjectName(u"mailLink"_s);
    for (QLabel *label : {web, mail}) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label->setCursor(Qt::PointingHandCursor);
    }
    connect(web, &QLabel::linkActivated, this, [] { MakerContact::openWebSite(); });
    connect(mail, &QLabel::linkActivated, this, [] { MakerContact::writeMail(); });

    auto *links = new QHBoxLayout;
    links->setSpacing(16);
    links->addWidget(web);
    links->addWidget(mail);

    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(maker);
    layout->addWidget(phones);
    layout->addLayout(links);
    return block;
}

// m_prepared keeps any later showing from reopening the registry, adding the company codes again
// or overwriting the fields with the remembered login.
void TFrm_Giris::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_prepared)
        return;
    m_prepared = true;
    prepare();
}

// Order matters: a new installation may switch m_databaseFolder to its own folder, so the registry
// path is built only after installFirstTime. A SetupError warns and focuses the company field; an
// IniWriteError or fb::Error shows a failure and stops with the fields unfilled. After a new
// installation the remembered login is skipped and the new company and user are filled in, leaving
// only the password to type.
void TFrm_Giris::prepare()
{
    const DatabaseSettings settings;
    m_databaseFolder = settings.databaseFolder();
    std::optional<InstallationAccount> installed;
    try {
        installed = installFirstTime(settings);
    } catch (const SetupError &error) {
        refuse(error.message(), m_company);
        return;
    } catch (const IniWriteError &error) {
        showFailure(error.message());
        return;
    }
    try {
        m_registry.openDatabase(DatabasePaths::registryDatabase(m_databaseFolder));
        fillCompanyList();
    } catch (const fb::Error &error) {
        showFailure(error.message());
        return;
    }
    if (!installed) {
        restoreRememberedLogin();
        return;
    }
    m_company->setEditText(installed->companyCode);
    m_user->setText(installed->userName);
    m_password->setFocus();
}

// Returns nothing, and creates nothing, when no installation is needed, when the question is
// answered No or when the account prompt is cancelled. m_databaseFolder changes only after create
// returns; anything create throws reaches prepare.
std::optional<InstallationAccount> TFrm_Giris::installFirstTime(const DatabaseSettings &settings)
{
    const StartupInstallation installation(settings);
    if (!installation.isNeeded())
        return std::nullopt;
    const QString folder = installation.folder();
    const auto answer = MessageService::show(
        this,
        u"Veri tabanı klasöründe firma ve kullanıcı kayıtları (FIRMA.FDB) bulunamadı:\n%1\n\n"
        "Bu klasörde yeni bir kurulum oluşturulsun mu?"_s.arg(folder),
        u"Onay"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return std::nullopt;
    std::optional<InstallationAccount> account = m_accountPrompt(this, folder);
    if (!account)
        return std::nullopt;
    installation.create(*account);
    m_databaseFolder = folder;
    return account;
}

// Walks Tbl_Firmalar from first to eof and adds each FIRMA_KODU in dataset order. An empty table
// leaves the list empty, and the code must then be typed.
void TFrm_Giris::fillCompanyList()
{
    fb::Dataset &companies = m_registry.Tbl_Firmalar;
    companies.open();
    for (companies.first(); !companies.eof(); companies.next())
        m_company->addItem(companies.text(u"FIRMA_KODU"_s));
}

void TFrm_Giris::restoreRememberedLogin()
{
    const RememberedLogin remembered = RememberedLogin::read();
    m_remember->setChecked(remembered.remember);
    m_company->setEditText(remembered.company);
    m_user->setText(remembered.user);
    m_password->setText(remembered.password);
    // The OK button gets focus only when remembering is on and the button is enabled, so a single
    // Enter then logs in.
    if (m_remember->isChecked() && m_ok->isEnabled())
        m_ok->setFocus();
}

// For example, Enter in the company field moves to the user field; Enter or Down there moves to
// the password; Up walks back one field. Each handled key returns true, so the watched widget
// never receives it. All other events, including key releases, go to QDialog.
bool TFrm_Giris::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QWidget *next = nullptr;
    if (watched == m_company && enter)
        next = m_user;
    else if (watched == m_user && (enter || key == Qt::Key_Down))
        next = m_password;
    else if (watched == m_user && key == Qt::Key_Up)
        next = m_company;
    else if (watched == m_password && key == Qt::Key_Up)
        next = m_user;
    if (next) {
        next->setFocus();
        return true;
    }
    // Enter on the password, or on the OK button itself, clicks OK even though no button is
    // auto-default.
    if (enter && (watched == m_password || watched == m_ok)) {
        m_ok->click(); // does nothing while the button is disabled
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_Giris::login()
{
    try {
        switch (LoginCheck::run(m_registry, m_company->currentText(), m_user->text(), m_password->text())) {
        // Ignored returns silently and leaves every field as typed. The two refusals warn and
        // focus the field to correct.
        case LoginCheck::Result::Ignored:
            return;
        case LoginCheck::Result::UnknownUser:
            refuse(u"Yanlış Kullanıcı Adı"_s, m_user);
            return;
        case LoginCheck::Result::WrongPassword:
            refuse(u"Yanlış Şifre"_s, m_password);
            return;
        case LoginCheck::Result::Accepted:
            break;
        }
        // Every change from here on is written down in the user's name, and
        // every connection opened later names the user to the other desks.
        AuditSession::identifyProcess(m_user->text());
        AuditSession::identify(m_registry.IBDatabase, m_user->text());
        AuditSession::identify(m_companyData.Database, m_user->text());
        // The check left Tbl_Kullanicilar on the user who logs in.
        const QVariant userId = m_registry.Tbl_Kullanicilar.value(u"ID"_s);
        const QString dataYol = m_registry.Tbl_Firmalar.text(u"DATA_YOL"_s);
        // The company database path joins the database folder with DATA_YOL from the current
        // Tbl_Firmalar row.
        m_companyData.openDatabase(DatabasePaths::companyDatabase(m_databaseFolder, dataYol));
        FirstAdministratorOffer::run(m_registry, userId, m_user->text(), this);
        // The main window opens before anything is remembered. If it throws fb::Error or
        // SetupError, the failure is shown, the dialog stays open and rememberLogin is skipped.
        // The audit identity and the opened company database stay as they were set.
        m_openMainWindow(UserRights::ofUser(m_registry.IBTransaction, m_user->text()));
    } catch (const fb::Error &error) {
        showFailure(error.message());
        return;
    } catch (const SetupError &error) {
        showFailure(error.message());
        return;
    }
    // Reached only once the opener has returned, so the record describes a login that succeeded.
    rememberLogin();
    accept();
}

void TFrm_Giris::rememberLogin()
{
    // The check box state is stored together with the entry as typed; RememberedLogin::read gives
    // it back on the next start.
    const RememberedLogin record{m_remember->isChecked(), m_company->currentText(), m_user->text(),
                                 m_password->text()};
    try {
        record.write();
    } catch (const IniWriteError &error) {
        // The person is logged in and the main window is up; only next
        // start's convenience is lost, so the login still completes.
        showFailure(error.message());
    }
}

// Refusals use the "Uyarı" caption with a critical icon, then return focus to the field that needs
// correcting.
void TFrm_Giris::refuse(const QString &message, QWidget *focus)
{
    MessageService::show(this, message, WarningCaption, QMessageBox::Critical);
    focus->setFocus();
}

// Failures carry the application's display name as their caption, which sets them apart from the
// refusals shown by refuse.
void TFrm_Giris::showFailure(const QString &message)
{
    MessageService::show(this, message, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}
