/*
 * Checks the pupils' dated memberships of classes and class parts, then repairs or reports the
 * faulty ones. The reference correctors are declared first, followed by seven row checks; each
 * Tester reads its row again by number and fills AErreur only on a fault. Two checks keep what
 * Tester found, in FHorsClasse and FHors, so their correction must follow the test of the same row
 * on the same object. Corrections that need a service ask for it at that moment and request a stop
 * when it is missing. Three static methods each run a single check on its own.
 */
#include "verify/eleves/VerificateurRelationRessourceEleve.h"

#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"
#include "verify/contrats/ServicesRelationRessourceEleveVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/structure/RequetesVisuClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesEleve.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"

#include <algorithm>
#include <utility>
#include <vector>

TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_Genre, "GenreRessource incorrect")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_HorsClasse,
              "Eleve dans une partie sans être dans la classe de la partie")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_GaevEleve, "L'élève ")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_GaevPartie,
              " appartient en même temps à la partie GAEV ")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_GaevSoeurs,
              " et aux parties de la même partition : ")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_DatesIncoherentes,
              "Date de relation incoherente : ")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_Suppression, "Suppression de la relation")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_BorneHorsAnnee,
              "La relation possède au moins une borne hors de l'année scolaire (%s - %s)")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_HorsAnnee,
              "La relation est hors année scolaire (%s - %s)")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_ClasseBidon,
              "L'élève %s est présent dans la classe bidon du %s au %s.")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_GroupeBidon,
              "L'élève %s est présent dans le groupe bidon du %s au %s.")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_PartieBidon,
              "L'élève %s est présent dans le partie de classe bidon du %s au %s.")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_Desynchronisee,
              "Partie de classe à l'élève desynchronisée pour %s dans %s")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_Resynchronisee,
              "Correction de partie de classe à l'élève desynchronisée pour %s dans %s")
TAV_RESSOURCE(VerificateurRelationRessourceEleve, RS_SynchroImpossible,
              "Correction impossible pour partie de classe à l'élève desynchronisée (%s dans %s)")

namespace {

using enum TypeGenreRessource;

// Each name is passed to ServiceDeCorrection beside the interface of the same name; the two must
// be changed together.
const QString KServiceRelations = QStringLiteral("IServiceRelationRessourceEleveVuz");
const QString KServiceGestion = QStringLiteral("IServiceGestionRessourcesDeleveVerifiee");
const QString KServiceSynchro = QStringLiteral("IServiceSynchronisationPartieGAPEleve");

// A date in AFormat; an open or damaged bound, which is no calendar day, as its count.
QString TexteDate(const QString &AFormat, TDateTime ADate) {
    // The test comes before the formatting so that a row with a damaged bound can still be
    // reported.
    return EstDateDuCalendrier(ADate) ? FormaterDate(AFormat, ADate) : QString::number(ADate);
}
// Fixed day, month and year for the year and reserved resource messages; the date order message
// uses the short format of the locale instead.
QString Date(TDateTime ADate) { return TexteDate(QStringLiteral("dd/mm/yyyy"), ADate); }

QString NomEleve(const TBaseViVur &ABase, uint32_t AEleve) {
    // The name query may be absent from the base; the message then shows the pupil's number.
    return ABase.RequetesVisuEleve ? ABase.RequetesVisuEleve->StrNom(AEleve, MNP_Nom_Prenom)
                                   : QString::number(AEleve);
}

QString NomClasse(const TBaseViVur &ABase, uint32_t AClasse) {
    return ABase.RequetesVisuClasse ? ABase.RequetesVisuClasse->StrNom(AClasse)
                                    : QString::number(AClasse);
}

const TypeRelationRessourceEleve *Relation(const TVerificationArticleVuz &ACheck,
                                           uint32_t ANumero) {
    // Gives null when the row is absent, for instance after an earlier correction deleted it, so
    // every caller tests the result before reading it.
    return ACheck.BaseViVur()->XiRelationRessourceEleve->Get(ANumero);
}

// The pupil's memberships of the resource, sorted by dates.
std::vector<std::pair<TDateTime, TDateTime>> Appartenances(const TBaseViVur &ABase, uint32_t AEleve,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ARessource) {
    const TXiRelationRessourceEleve &relations = *ABase.XiRelationRessourceEleve;
    std::vector<std::pair<TDateTime, TDateTime>> r;
    // A pupil may leave a resource and come back, so one resource can give several pairs. The kind
    // has to be given as well as the number, because a class and a part can bear the same number.
    for (const uint32_t n : relations.RelationsDEleveDeGenre(AGenre, AEleve))
        if (const TypeRelationRessourceEleve &rel = relations.GetExistant(n);
            rel.NumeroRessource == ARessource)
            r.emplace_back(rel.DateDebut, rel.DateFin);
    // Pairs are ordered by start, then by end. Two lists can then be compared with == whatever
    // order the relations are stored in.
    std::ranges::sort(r);
    return r;
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRessourceEleve,
                                       TAV_SUPPR("NumeroRessource"), TAV_SUPPR("NumeroEleve"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationRessourceEleve)

void TVerificateurRelationRessourceEleve::AjouterVerificateurs() {
    TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs();
    // The check for rows wholly outside the year is not in this list. Such a row passes the bounds
    // check here and stays until VerifierRelationRessourceEleveDansAnneeScolaire is called.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurGenreRessourceDeRelationRessourceEleve>(),
             NouvelleVerificationArticle<TVerificateurParenteRessourceDeRelationRessourceEleve>(),
             NouvelleVerificationArticle<
                 TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs>(),
             NouvelleVerificationArticle<TVerificateurCoherenceDateRelationRessource>(),
             NouvelleVerificationArticle<TVerificateurDatesDeRelationDansAnneesScolaire>(),
             NouvelleVerificationArticle<TVerificateurAucuneRessourceBidon>(),
             NouvelleVerificationArticle<TVerificateurSynchroPartieGAPEleve>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

// A new check is created for each run, so nothing found in an earlier run is carried over. V must
// be a check of one relation row, since the table handed over is the relations table.
template <class V> void CorrigerRelationsUnitaire(TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurRelationRessourceEleve>(
        &ABase, ABase.XiRelationRessourceEleve, {TPtr<TVerificationUnitaire>(Creer<V>().get())},
        AResultat);
}

} // namespace

void TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    CorrigerRelationsUnitaire<TVerificateurAucuneRessourceBidon>(ABase, AResultat);
}
void TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    CorrigerRelationsUnitaire<TVerificateurDatesDeRelationDansAnneesScolaire>(ABase, AResultat);
}
void TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    CorrigerRelationsUnitaire<TVerificateurRelationDansAnneesScolaire>(ABase, AResultat);
}

// --- kind ---

void TVerificateurGenreRessourceDeRelationRessourceEleve::Tester(TPtr<IErreur> &AErreur,
                                                                 uint32_t ANumero,
                                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // A group membership is a fault here, although the date order and reserved resource checks
    // still know how to name a group. They do not rely on this check having run: the reserved
    // resource one can be run alone.
    if (r && r->GenreRessource != Classe && r->GenreRessource != PartieDivision)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationRessourceEleve_RS_Genre), ANumero);
}

// --- a part inside its class ---

void TVerificateurParenteRessourceDeRelationRessourceEleve::Tester(TPtr<IErreur> &AErreur,
                                                                   uint32_t ANumero,
                                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before any early return, so that Corriger cannot take away days found for a previous
    // row.
    FHorsClasse.clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    if (!r || r->GenreRessource != PartieDivision) return;
    // The relation holds only the part, so the class it must agree with is read from the part
    // itself.
    const uint32_t classe = base.XiPartieDeClasse->GetNumeroClasse(r->NumeroRessource);
    const TIntervalDatetimeDynArray dansClasse = base.RequetesEleve->IntervallesDEleveDansClasse(
        r->NumeroEleve, classe, r->DateDebut, r->DateFin, true);
    // What remains of the membership once the class periods are taken out. A part held from the
    // 1st to the 30th, with the class held from the 1st to the 20th, leaves the days after the
    // 20th; two separate class periods can leave several gaps.
    TArrayIntervalDateTimeHelper::Soustraire(
        TIntervalDatetimeDynArray{IntervalDateTime(r->DateDebut, r->DateFin)}, dansClasse,
        FHorsClasse);
    if (!FHorsClasse.isEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationRessourceEleve_RS_HorsClasse), ANumero);
}

void TVerificateurParenteRessourceDeRelationRessourceEleve::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the first return, so every way out of this method carries the stop, including the
    // one where the service is missing.
    AOptions.SetArret(true);
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    if (!r || FHorsClasse.isEmpty()) return;
    // Both numbers are copied before the loop, because the service changes the memberships and r
    // may not outlive its first call.
    const uint32_t eleve = r->NumeroEleve, partie = r->NumeroRessource;
    const TPtr<IServiceGestionRessourcesDeleveVerifiee> service =
        ServiceDeCorrection<IServiceGestionRessourcesDeleveVerifiee>(*BaseViVur(), KServiceGestion,
                                                                     AErreur);
    if (!service) return;
    // One call for each gap: the days spent in the class stay in the part, and the row is not
    // deleted as a whole.
    for (const TypeIntervalDateTime &i : FHorsClasse)
        service->EnleverLEleveDeLaPartieEntreLesDates(eleve, partie, i.DateDebut, i.DateFin, true,
                                                      true);
}

// --- sister GAEV parts ---

void TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // Only a GAEV part starts the search. A row of an ordinary part in the same partition reports
    // nothing itself, even when it is listed as a sister in another row's message.
    if (!r || r->GenreRessource != PartieDivision ||
        !parties.EstDePartitionGaev(r->NumeroRessource))
        return;
    TCardinalDynArray soeurs;
    // The parts are looked for within this row's own dates, so a sister part held in another
    // period is not a conflict. The partition test drops the row's own part and those of other
    // partitions.
    for (const uint32_t p : base.RequetesEleve->PartiesDEleveEntreDates(
             r->NumeroEleve, r->DateDebut, r->DateFin, GAEV_SansImportance))
        if (parties.EstAutrePartieDeLaPartition(r->NumeroRessource, p)) soeurs.append(p);
    if (soeurs.isEmpty()) return;
    // Sorted by number, so the message lists the parts in the same order whatever the query
    // returned.
    std::ranges::sort(soeurs);
    QString texte = TexteVerificateur(VerificateurRelationRessourceEleve_RS_GaevEleve) +
                    NomEleve(base, r->NumeroEleve) +
                    TexteVerificateur(VerificateurRelationRessourceEleve_RS_GaevPartie) +
                    parties.GetExistant(r->NumeroRessource).Nom +
                    TexteVerificateur(VerificateurRelationRessourceEleve_RS_GaevSoeurs);
    for (const uint32_t p : soeurs) texte += parties.GetExistant(p).Nom + QStringLiteral(", ");
    GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Corriger(
    TPtr<IErreur> &AErreur, uint32_t, TOptionsVerificationArticle &AOptions) {
    // The memberships are left as they are: no service is asked for, and the only effect is the
    // request to stop.
    AErreur = nullptr;
    AOptions.SetArret(true);
}

// --- dates in order ---

void TVerificateurCoherenceDateRelationRessource::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // Equal bounds are in order, so a membership starting and ending at the same moment passes.
    if (!r || r->DateDebut <= r->DateFin) return;
    QString ressource;
    // The resource is looked up only to name it in the message. If it is missing the name stays
    // empty, and the error is reported all the same. Any kind other than a class or a part is
    // looked up among the groups.
    if (r->GenreRessource == Classe) {
        if (const TypeClasse *c = base.XiClasse->Get(r->NumeroRessource)) ressource = c->Nom;
    } else if (r->GenreRessource == PartieDivision) {
        if (const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(r->NumeroRessource))
            ressource = p->Nom;
    } else if (const TypeGroupe *g = base.XiGroupe->Get(r->NumeroRessource)) {
        ressource = g->NomDorvane;
    }
    // The pupil may be missing too; his three names are then left empty in the text.
    const TypeEleve *e = base.XiEleve->Get(r->NumeroEleve);
    const QString courte = ParametresLocale().FormatDateCourt;
    const QString espace = QStringLiteral(" ");
    GenerationErreurStandard(
        AErreur,
        TexteVerificateur(VerificateurRelationRessourceEleve_RS_DatesIncoherentes) +
            TexteDate(courte, r->DateDebut) + QStringLiteral(" > ") +
            TexteDate(courte, r->DateFin) + QStringLiteral(" -> ") + ressource + espace +
            (e ? e->Nom : QString()) + espace + (e ? e->Prenom : QString()) + espace +
            (e ? e->Prenom2 : QString()),
        ANumero);
}

void TVerificateurCoherenceDateRelationRessource::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TPtr<IServiceRelationRessourceEleveVuz> service =
        ServiceDeCorrection<IServiceRelationRessourceEleveVuz>(*BaseViVur(), KServiceRelations,
                                                               AErreur);
    if (!service) return;
    // The row is gone after this call, so r is not available here and the report below uses only
    // the number.
    service->Detruire(ANumero);
    // An error is filled in on success as well: it tells that the relation was deleted, not that
    // the correction failed.
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationRessourceEleve_RS_Suppression), ANumero);
}

// --- bounds inside the year ---

void TVerificateurDatesDeRelationDansAnneesScolaire::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Reset before the early returns, so that bits from the previous row cannot move the bounds of
    // this one.
    FHors = 0;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    if (!r) return;
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    // Wholly outside, its bounds would make up a day: that row is the unit correction's.
    if (r->DateFin < premiere || r->DateDebut > derniere) return;
    // The first and last days belong to the year: a bound equal to either is inside.
    const auto hors = [&](TDateTime ADate) { return ADate < premiere || ADate > derniere; };
    // The two bits add up: 1 when only the start is outside, 2 when only the end is, 3 for a
    // membership that covers the whole year and overflows on both sides.
    FHors = uint8_t((hors(r->DateDebut) ? 1 : 0) | (hors(r->DateFin) ? 2 : 0));
    if (FHors != 0)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurRelationRessourceEleve_RS_BorneHorsAnnee),
                   Date(r->DateDebut), Date(r->DateFin)),
            ANumero);
}

void TVerificateurDatesDeRelationDansAnneesScolaire::CorrigerArticle(void *ARecord) {
    // The record arrives untyped; the cast holds only while this check is run on the relations
    // table.
    auto &r = *static_cast<TypeRelationRessourceEleve *>(ARecord);
    const TBaseViVur &base = *BaseViVur();
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    // Only the flagged bounds move. In a year from 1 September to 31 August, a start on 20 August
    // becomes 1 September and an end on 5 September becomes 31 August. Since Tester lets through
    // only rows that meet the year, a flagged start is always too early and a flagged end too
    // late, so bounds in order stay in order. The clamp requires the first date not to be after
    // the last.
    if (FHors & 1) r.DateDebut = std::clamp(r.DateDebut, premiere, derniere);
    if (FHors & 2) r.DateFin = std::clamp(r.DateFin, premiere, derniere);
}

// --- a membership meeting the year ---

void TVerificateurRelationDansAnneesScolaire::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    if (!r) return;
    // One shared day is enough: an end equal to the first date, or a start equal to the last,
    // keeps the row. This is the exact opposite of the early return in the bounds check, so no
    // existing row is reported by both.
    if (r->DateFin >= base.ParametresAnnee->GetPremiereDate() &&
        r->DateDebut <= base.ParametresAnnee->GetDerniereDate())
        return;
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurRelationRessourceEleve_RS_HorsAnnee),
               Date(r->DateDebut), Date(r->DateFin)),
        ANumero);
}

// --- reserved resources ---

void TVerificateurAucuneRessourceBidon::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // Leaving on 0 also covers a base where a reserved number is itself 0: it then matches no row.
    if (!r || r->NumeroRessource == 0) return;
    const TChaineRessource *texte = nullptr;
    // The kind is compared with the number, since each reserved number has a meaning only in its
    // own table. At most one text is chosen, and a null pointer means the resource is an ordinary
    // one.
    if (r->GenreRessource == Classe && r->NumeroRessource == base.XiClasse->NumeroClasseVide())
        texte = &VerificateurRelationRessourceEleve_RS_ClasseBidon;
    else if (r->GenreRessource == Groupe && r->NumeroRessource == base.XiGroupe->NumeroGroupeVide())
        texte = &VerificateurRelationRessourceEleve_RS_GroupeBidon;
    else if (r->GenreRessource == PartieDivision &&
             r->NumeroRessource == base.XiPartieDeClasse->NumeroPartieParDefaut())
        texte = &VerificateurRelationRessourceEleve_RS_PartieBidon;
    if (texte)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(*texte), NomEleve(base, r->NumeroEleve),
                                        Date(r->DateDebut), Date(r->DateFin)),
                                 ANumero);
}

// --- the pupil's own part ---

void TVerificateurSynchroPartieGAPEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // The class rows drive this check. A row of the pupil's own part is not tested in its turn,
    // and a class without a pupil partition asks for nothing.
    if (!r || r->GenreRessource != Classe ||
        !base.XiPartition->ExistePartitionEleve(r->NumeroRessource))
        return;
    const uint32_t classe = r->NumeroRessource, eleve = r->NumeroEleve;
    const uint32_t partie = base.XiPartieDeClasse->PartieEleveDeLaClasse(classe, eleve);
    // All the pupil's memberships of the class are gathered, not just this row. Each of his rows
    // in that class therefore gets the same verdict.
    const auto dansClasse = Appartenances(base, eleve, Classe, classe);
    // With a class held in two periods, autumn and spring, a part held in autumn only gives one
    // pair against two and is out of step. A single bound that differs is enough as well. With no
    // membership of the class, there must be no part either, which the number 0 stands for.
    const bool enPhase =
        dansClasse.empty()
            ? partie == 0
            : partie != 0 && Appartenances(base, eleve, PartieDivision, partie) == dansClasse;
    if (!enPhase)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurRelationRessourceEleve_RS_Desynchronisee),
                   NomEleve(base, eleve), NomClasse(base, classe)),
            ANumero);
}

void TVerificateurSynchroPartieGAPEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationRessourceEleve *r = Relation(*this, ANumero);
    // With the row gone there is no class or pupil left to bring into step, so it stops without an
    // error.
    if (!r) {
        AOptions.SetArret(true);
        return;
    }
    // Copied now because they are still needed for the message after the service has changed the
    // relations.
    const uint32_t classe = r->NumeroRessource, eleve = r->NumeroEleve;
    // A count above 1 means the row is still faulty after a first synchronisation. Repeating the
    // same call would bring nothing new, so the failure is reported and a stop requested.
    if (AOptions.NombreCorrections > 1) {
        AOptions.SetArret(true);
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurRelationRessourceEleve_RS_SynchroImpossible),
                   NomEleve(base, eleve), NomClasse(base, classe)),
            ANumero);
        return;
    }
    const TPtr<IServiceSynchronisationPartieGAPEleve> service =
        ServiceDeCorrection<IServiceSynchronisationPartieGAPEleve>(base, KServiceSynchro, AErreur);
    // The service lookup was handed AErreur, so nothing is added to it here.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Works on the pair of class and pupil, not on this row alone, so it deals with all his
    // periods in the class at once.
    service->SynchroniserPartieGAPEleve(classe, eleve);
    // Reports the correction just made. No stop is requested on this path, which leaves room for a
    // further test and, if that fails, for the branch above that declares the correction
    // impossible.
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurRelationRessourceEleve_RS_Resynchronisee),
               NomEleve(base, eleve), NomClasse(base, classe)),
        ANumero);
}
