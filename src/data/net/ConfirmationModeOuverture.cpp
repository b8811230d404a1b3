/*
 * Builds the texts of the question about opening a held base in consultation, and passes them to
 * whichever box is installed. ConfirmerOuvertureEnConsultation gathers the file name, computer and
 * modification time into one structure, which the box receives whole. The box calls Corps itself,
 * since only it knows the path as displayed.
 */
#include "data/net/ConfirmationModeOuverture.h"

#include "core/dates/DateHeure.h"
#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QDateTime>
#include <QFileInfo>

TAV_RESSOURCE(ConfirmationModeOuverture, RS_Titre_S,
              "La base %s semble être en cours d'utilisation.")
TAV_RESSOURCE(ConfirmationModeOuverture, RS_Base_S, "Base : %s")
TAV_RESSOURCE(ConfirmationModeOuverture, RS_UtiliseePar_S, "Utilisée par : %s")
TAV_RESSOURCE(ConfirmationModeOuverture, RS_DateHeure_SS, "Date/Heure : %s à %s")
TAV_RESSOURCE(ConfirmationModeOuverture, RS_Question,
              "Souhaitez-vous ouvrir la base en consultation ?")

namespace {
constexpr int32_t ReponseNon = 7;

// A local static is built on first use, so a box can be installed even during the initialisation
// of other globals.
TBoiteConfirmationModeOuverture &Boite() {
    static TBoiteConfirmationModeOuverture boite;
    return boite;
}
} // namespace

QString TTextesConfirmationModeOuverture::LigneBaseNonFormatee() {
    return ChargerChaineRessourceTraduite(ConfirmationModeOuverture_RS_Base_S);
}

QString TTextesConfirmationModeOuverture::Corps(const QString &ACheminAffiche) const {
    QString corps = Retrait() + Format(LigneBaseNonFormatee(), ACheminAffiche);
    // The computer's line is left out when nobody is named, giving two lines instead of three.
    // With "PC1" and the untranslated texts, the second line is "   Utilisée par : PC1".
    if (!Poste.isEmpty())
        corps += QStringLiteral("\r\n") + Retrait() +
                 Format(ChargerChaineRessourceTraduite(ConfirmationModeOuverture_RS_UtiliseePar_S),
                        Poste);
    corps += QStringLiteral("\r\n") + Retrait() +
             Format(ChargerChaineRessourceTraduite(ConfirmationModeOuverture_RS_DateHeure_SS), Date,
                    Heure);
    return corps;
}

TTextesConfirmationModeOuverture TextesConfirmationModeOuverture(const QString &ACheminComplet,
                                                                 const QString &ANomPoste) {
    TTextesConfirmationModeOuverture t;
    const QFileInfo info(ACheminComplet);
    // The title carries the file name alone, while Chemin keeps the full path.
    t.Titre = Format(ChargerChaineRessourceTraduite(ConfirmationModeOuverture_RS_Titre_S),
                     info.fileName());
    t.Chemin = ACheminComplet;
    t.Poste = ANomPoste;
    // QFileInfo follows links: the date is the held file's own.
    if (info.exists()) {
        const QDateTime modification = info.lastModified();
        t.Date =
            FormaterDate(QStringLiteral("dddd dd mmmm yyyy"), QDateTimeEnDateTime(modification));
        // Hours on 24, minutes and seconds, each on two digits.
        t.Heure = modification.time().toString(QStringLiteral("HH:mm:ss"));
    }
    t.Question = ChargerChaineRessourceTraduite(ConfirmationModeOuverture_RS_Question);
    return t;
}

void InstallerBoiteConfirmationModeOuverture(TBoiteConfirmationModeOuverture ABoite) {
    Boite() = std::move(ABoite);
}

int32_t ConfirmerOuvertureEnConsultation(const QString &ACheminComplet, const QString &ANomPoste) {
    // Calling an empty std::function would throw std::bad_function_call, so the absence of a box
    // is answered here.
    if (!Boite()) return ReponseNon;
    return Boite()(TextesConfirmationModeOuverture(ACheminComplet, ANomPoste));
}
