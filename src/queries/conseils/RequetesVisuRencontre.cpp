/*
 * Builds the texts for meeting sessions and their meetings from numeric identifiers. Each method
 * looks its row up again, so the texts follow the current data and no pointer is kept between
 * calls. An unknown number gives an empty text, except in StrDateSession, which raises, and
 * StrMessageSession, whose purpose is to explain the absence.
 */
#include "queries/conseils/RequetesVisuRencontre.h"

#include "core/socle/ChaineRessource.h"
#include "queries/base/TextesVisu.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"

TAV_RESSOURCE(RequetesVisu_Rencontre, RS_RencontreAucuneSession,
              "Aucune session de rencontres n'a été crée")
TAV_RESSOURCE(RequetesVisu_Rencontre, RS_RencontreAucuneSessionSelectionnee,
              "Sélectionnez une session.")
TAV_RESSOURCE(RequetesVisu_Rencontre, RS_RencontreSessionSelectionneeInexistante,
              "La session de rencontre sélectionnée n'existe plus.")
TAV_RESSOURCE(RequetesVisu_Rencontre, RS_UniteDureeRencontre_D, "%d mn")

QString TRequetesVisuRencontre::StrLibelleSession(uint32_t ASession) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    return s ? s->Libelle.trimmed() : QString();
}

QString TRequetesVisuRencontre::StrDateSession(uint32_t ASession, const QString &AFormat) const {
    // GetExistant replaces the usual Get and null test, so a caller unsure of the number must
    // check it first, for instance by an empty StrMessageSession.
    const TypeSessionRencontre &s = FSessions.GetExistant(ASession);
    return AFormat.isEmpty() ? StrDateCourteVisu(s.Jour) : StrDateFormatVisu(AFormat, s.Jour);
}

QString TRequetesVisuRencontre::StrHeureSession(uint32_t ASession, bool ADebut,
                                                IOutilDuree &AOutil) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    if (!s) return QString();
    // Start and length are both in minutes: a start of 1020 with a length of 180 gives an end of
    // 1200, that is 20 hours. The sum is not brought back under 1440 here, so an end past midnight
    // reaches AOutil as it is.
    const uint32_t minutes = ADebut ? s->DebutSession : s->DebutSession + s->Duree;
    return AOutil.MinutesEnChaineHeuresMinutes(int32_t(minutes));
}

QString TRequetesVisuRencontre::StrDureeSession(uint32_t ASession, IOutilDuree &AOutil) const {
    const TypeSessionRencontre *s = FSessions.Get(ASession);
    return s ? AOutil.MinutesEnChaine(int32_t(s->Duree)) : QString();
}

QString TRequetesVisuRencontre::StrMessageSession(uint32_t ASession) const {
    // The order of the tests decides the message. An empty list comes first, as asking the user to
    // select would be pointless; after that, 0 means nothing selected, while another number
    // without a row means a session that has since gone.
    if (FSessions.NombreArticles() == 0)
        return ChargerChaineRessourceTraduite(RequetesVisu_Rencontre_RS_RencontreAucuneSession);
    if (FSessions.Get(ASession)) return QString();
    if (ASession != 0)
        return ChargerChaineRessourceTraduite(
            RequetesVisu_Rencontre_RS_RencontreSessionSelectionneeInexistante);
    return ChargerChaineRessourceTraduite(
        RequetesVisu_Rencontre_RS_RencontreAucuneSessionSelectionnee);
}

QString TRequetesVisuRencontre::StrDureeRencontre(uint32_t ARencontre) const {
    const TypeRencontre *r = FRencontres.Get(ARencontre);
    if (!r || r->Duree == 0) return QString();
    // The number is substituted after translation, so a translated text must keep the "%d" marker
    // for the length to appear. A length of 15 gives "15 mn" with the default text.
    return ChargerChaineRessourceTraduite(RequetesVisu_Rencontre_RS_UniteDureeRencontre_D)
        .replace(QStringLiteral("%d"), QString::number(r->Duree));
}

QString TRequetesVisuRencontre::StrParticipantsRencontre(uint32_t ARencontre) const {
    const TypeRencontre *r = FRencontres.Get(ARencontre);
    if (!r) return QString();
    QString texte = FVisuProfesseur.StrNomDefaut(r->NumeroProfesseur);
    // The separator goes before each parent, so a teacher with two parents gives "teacher - parent
    // - parent" and a meeting without parents gives the teacher alone. A relation whose row is not
    // found adds neither name nor separator.
    for (const uint32_t relation : FResponsables.RelationsDeRencontre(ARencontre))
        if (const TypeRelationRencontreResponsable *l = FResponsables.Get(relation))
            texte +=
                QStringLiteral(" - ") + FVisuResponsable.StrNom(l->NumeroResponsable, MNP_Civ_Nom);
    return texte;
}
