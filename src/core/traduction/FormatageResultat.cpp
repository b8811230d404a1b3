#include "core/traduction/FormatageResultat.h"

#include "core/objets/MessageSimple.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(FormatageResultat, RS_Detail, "Détail :")

void FormaterResultat(QString &ATexte, const TPtr<IResultat> &AResultat, uint32_t AOptions) {
    ATexte = AResultat->GetMessage();
    const QList<TPtr<IResultat>> details = AResultat->GetTousLesResultatsFils();
    if (details.isEmpty()) return;
    const QString detail = ChargerChaineRessourceTraduite(FormatageResultat_RS_Detail);
    if (AOptions & OptionFormatageCompact) {
        QStringList textes;
        for (const TPtr<IResultat> &d : details) textes.append(d->GetMessage());
        ATexte += QStringLiteral(" (") + detail + u' ' + textes.join(QStringLiteral(" - ")) + u')';
        return;
    }
    ATexte += QStringLiteral("\r\n\r\n") + detail + QStringLiteral("\r\n");
    for (const TPtr<IResultat> &d : details) ATexte += QStringLiteral("\r\n") + d->GetMessage();
}

int32_t AfficherResultat(const TPtr<IResultat> &AResultat, const QString &ATitre,
                         bool ASilencieuxPossible, bool AOption) {
    if (ASilencieuxPossible && AResultat->EstAnnulation()) return 1;
    QString texte;
    FormaterResultat(texte, AResultat, 0);
    constexpr uint8_t genreErreur = 0, genreInformation = 3;
    constexpr uint16_t boutonOk = 8;
    return AfficherMessageSimple(true, texte, ATitre,
                                 AResultat->EstErreur() ? genreErreur : genreInformation, boutonOk,
                                 nullptr, false, true, AOption, false);
}
