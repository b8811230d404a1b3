/*
 * Answers questions about single pupils and the lists drawn from them: class of attachment, level,
 * principal teachers, establishment, guardians to write to by SMS, exit authorisations, schooling
 * dates and subject election. Attachments are links with an entry and an exit date; the domain
 * forms turn weeks into dates or intervals, and the list forms run the single-pupil test over the
 * pupils linked to a class. Class and level lookups return 0 when there is none, and callers test
 * for it before going further. The methods only read the shared tables, and list results are put
 * in a fixed order where several sources are joined.
 */
#include "school/requetes/RequetesEleveFaits.h"

#include "core/types/InfoChamp.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/Responsable.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/tables/TableEcole.h"
#include "school/types/ListeIntervalDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

using enum TypeGenreRessource;

uint32_t TRequetesEleveFaits::ClasseDeRattachementEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
    uint32_t r = 0;
    // Starting from 0 also rules out a link whose exit date is 0, since an exit must be strictly
    // later than this to be chosen.
    TDateTime sortie = 0.0;
    for (const uint32_t n : FTables.Rattachements.RelationsDEleve(AEleve)) {
        const TypeRelationEleveClasseRattachement &lien = *FTables.Rattachements.Get(n);
        // Among the links meeting the period, the one with the latest exit wins, and the exit is
        // not cut at AFin. For days 10 to 30, links of days 1 to 20 and 15 to 35 both meet the
        // period and the second is chosen. On equal exits the first one read stays.
        if (lien.DateEntree <= AFin && lien.DateSortie >= ADebut && lien.DateSortie > sortie) {
            sortie = lien.DateSortie;
            r = lien.NumeroClasse;
        }
    }
    return r;
}

uint32_t TRequetesEleveFaits::ClasseDeRattachementSurAnnee(uint32_t AEleve) const {
    return ClasseDeRattachementEntreDates(AEleve, PremiereDateAnnee(), DerniereDateAnnee());
}

uint32_t TRequetesEleveFaits::DerniereClasseDeRattachementSurIntervalles(
    uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const {
    const TIntervalDatetimeDynArray intervalles = NormaliserIntervalles(AIntervalles);
    // Walked from the end so that the latest interval with an attachment gives the answer; this
    // relies on the order set by the normalisation.
    for (auto i = intervalles.crbegin(); i != intervalles.crend(); ++i) {
        const uint32_t c = ClasseDeRattachementEntreDates(AEleve, i->DateDebut, i->DateFin);
        // A link may carry the number of a class that does not exist. It is then treated as no
        // answer and the search goes on to the earlier interval.
        if (ClasseExiste(c)) return c;
    }
    return 0;
}

uint32_t TRequetesEleveFaits::DerniereClasseDeRattachementSurDomaine(uint32_t AEleve,
                                                                     TypeDomaine ADomaine) const {
    return DerniereClasseDeRattachementSurIntervalles(AEleve, IntervallesDuDomaine(ADomaine));
}

uint32_t TRequetesEleveFaits::ClasseDeRattachementADate(uint32_t AEleve, TDateTime ADate,
                                                        TypeDomaine ADomaine) const {
    TDateTime d = ADate;
    if (const TypeEleve *eleve = FTables.Eleves.Get(AEleve)) {
        // Brings the date inside the pupil's stay: with an entry on day 10 and an exit on day 50,
        // day 5 becomes 10 and day 60 becomes 50.
        d = std::max(d, eleve->DateEntreeEtablissement);
        // An exit of 0 means that none is recorded; without this test the minimum would pull every
        // date down to 0.
        if (eleve->DateSortieEtablissement > 0) d = std::min(d, eleve->DateSortieEtablissement);
    }
    const TIntervalDatetimeDynArray intervalles = IntervallesDuDomaine(ADomaine);
    // With no interval there is nothing to bring the date into, so this must come before the call
    // below.
    if (intervalles.isEmpty()) return 0;
    // The truncation removes the time of day, 12.75 becoming 12, so that the date compares with
    // whole days.
    return FTables.Rattachements.ClasseALaDate(
        AEleve, DateRameneeDansIntervalles(std::trunc(d), intervalles));
}

uint32_t TRequetesEleveFaits::ClasseDeRattachementADate(uint32_t AEleve, TDateTime ADate) const {
    TypeDomaine annee;
    // The year is taken as weeks 1 to the number of weeks. The test keeps a count of 0 or less
    // from reaching the unsigned conversion.
    if (const int32_t semaines = FTables.DatesCycles.NombreSemaines(); semaines > 0)
        annee.AjouterIntervalle(1, uint32_t(semaines));
    return ClasseDeRattachementADate(AEleve, ADate, annee);
}

TCardinalDynArray TRequetesEleveFaits::ElevesRattachesADate(uint32_t AClasse, TypeDomaine ADomaine,
                                                            TDateTime ADate) const {
    TCardinalDynArray r;
    // A pupil linked to several classes over time is a candidate for each, but is kept only where
    // his attachment at the date, brought into the domain, is this class.
    for (const uint32_t e : FTables.Rattachements.ElevesDeClasse(AClasse))
        if (ClasseDeRattachementADate(e, ADate, ADomaine) == AClasse) r.append(e);
    TrierSansDoublons(r);
    return r;
}

bool TRequetesEleveFaits::EstEleveRattacheEntreDates(uint32_t AEleve, uint32_t AClasse,
                                                     TDateTime ADebut, TDateTime AFin,
                                                     bool AEntier) const {
    const TCardinalDynArray liens = FTables.Rattachements.RelationsDEleveEtClasse(AEleve, AClasse);
    if (liens.isEmpty()) return false;
    // Full cover may be made of several links: for days 1 to 30, overlapping links of days 1 to 20
    // and 15 to 30 join into one interval. Any gap leaves two intervals and the answer is false.
    if (AEntier) {
        const TIntervalDatetimeDynArray r =
            IntervallesDeRattachement(AEleve, AClasse, ADebut, AFin, true);
        // The intervals were cut to the period, so a link running beyond it has exactly ADebut and
        // AFin as bounds. Uncut, a link of days 1 to 40 would fail this equality for days 1 to 30.
        return r.size() == 1 && r.first().DateDebut == ADebut && r.first().DateFin == AFin;
    }
    return std::ranges::any_of(liens, [&](uint32_t n) {
        const TypeRelationEleveClasseRattachement &lien = *FTables.Rattachements.Get(n);
        // One common day is enough. A link with an exit of 0 fails the second test for any real
        // start date.
        return lien.DateEntree <= AFin && lien.DateSortie >= ADebut;
    });
}

TCardinalDynArray TRequetesEleveFaits::ElevesRattachesEntreDates(uint32_t AClasse, TDateTime ADebut,
                                                                 TDateTime AFin,
                                                                 bool AEntier) const {
    TCardinalDynArray r;
    // The same pupil test is used for both modes, so AEntier has the same meaning here as in
    // EstEleveRattacheEntreDates.
    for (const uint32_t e : FTables.Rattachements.ElevesDeClasse(AClasse))
        if (EstEleveRattacheEntreDates(e, AClasse, ADebut, AFin, AEntier)) r.append(e);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveFaits::ElevesRattachesSurDomaine(uint32_t AClasse,
                                                                 TypeDomaine ADomaine,
                                                                 bool AEntier) const {
    TDateTime premiere = 0.0, derniere = 0.0;
    // Only the first and last day of the domain are used. With AEntier, the attachment must
    // therefore also cover the days between two separate blocks of weeks.
    FTables.DatesCycles.BornesDuDomaine(ADomaine, premiere, derniere);
    return ElevesRattachesEntreDates(AClasse, premiere, derniere, AEntier);
}

TIntervalDatetimeDynArray
TRequetesEleveFaits::IntervallesDeRattachement(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                               TDateTime AFin, bool AClip) const {
    TIntervalDatetimeDynArray r;
    for (const uint32_t n : FTables.Rattachements.RelationsDEleveEtClasse(AEleve, AClasse)) {
        const TypeRelationEleveClasseRattachement &lien = *FTables.Rattachements.Get(n);
        TypeIntervalDateTime i(lien.DateEntree, lien.DateSortie);
        // Links of days 1 to 5 cut to a period of days 10 to 30 become 10 to 5, which the test
        // below drops. Without AClip the period plays no part, and attachments outside it are
        // returned too.
        if (AClip)
            i = TypeIntervalDateTime(std::max(i.DateDebut, ADebut), std::min(i.DateFin, AFin));
        // An attachment without exit, or cut away by the period, holds no day: kept, it would
        // split the others' union.
        if (i.DateFin >= i.DateDebut) r.append(i);
    }
    return NormaliserIntervalles(r);
}

TypeDomaine TRequetesEleveFaits::DomaineDeRattachement(uint32_t AEleve, uint32_t AClasse,
                                                       TDateTime ADebut, TDateTime AFin,
                                                       bool AClip) const {
    TypeDomaine r;
    // Converts each interval separately and joins the results, so that an interruption in the
    // attachment is not filled in.
    for (const TypeIntervalDateTime &i :
         IntervallesDeRattachement(AEleve, AClasse, ADebut, AFin, AClip))
        r.AjouterDomaine(FTables.DatesCycles.DomaineEntreDates(i.DateDebut, i.DateFin));
    return r;
}

bool TRequetesEleveFaits::EstEleveRattacheOuAvecPartieIndividuelle(uint32_t AEleve,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) const {
    // The two halves do not look at the same time span: an attachment counts whatever its dates,
    // while the individual part must fall within the period.
    return FTables.Rattachements.EleveARattachement(AEleve) ||
           EleveAUnePartieIndividuelleEntreDates(AEleve, ADebut, AFin);
}

TCardinalDynArray TRequetesEleveFaits::ElevesRattachesOuAvecPartieIndividuelle(
    std::span<const uint32_t> AEleves, TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    for (const uint32_t e : AEleves)
        if (EstEleveRattacheOuAvecPartieIndividuelle(e, ADebut, AFin)) r.append(e);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveFaits::ProfesseursPrincipauxDEleve(uint32_t AEleve) const {
    // The teachers come from the pupil's class over the year, not from his class of attachment.
    // Without an existing class the list is empty.
    const uint32_t c = ClasseDeEleveSurAnnee(AEleve);
    if (!ClasseExiste(c)) return {};
    return FTables.ProfesseursPrincipaux.ProfesseursPrincipauxDeClasse(c);
}

bool TRequetesEleveFaits::EstProfesseurPrincipalDEleve(uint32_t AProfesseur,
                                                       uint32_t AEleve) const {
    // Number 0 means no teacher and is refused before any lookup, so it cannot match a class.
    if (AProfesseur == 0) return false;
    const uint32_t c = ClasseDeEleveSurAnnee(AEleve);
    return ClasseExiste(c) &&
           FTables.ProfesseursPrincipaux.EstProfesseurPrincipalDeClasse(AProfesseur, c);
}

uint32_t TRequetesEleveFaits::NiveauDEleveSurAnnee(uint32_t AEleve) const {
    const uint32_t c = ClasseDeEleveSurAnnee(AEleve);
    return c == 0 ? 0 : FTables.Classes.GetNumeroNiveau(c);
}

TCardinalDynArray TRequetesEleveFaits::NiveauxDEleveSurAnnee(uint32_t AEleve) const {
    TCardinalDynArray r;
    // Takes all the classes of the year, where NiveauDEleveSurAnnee takes one. Classes without a
    // level are skipped, and two classes of the same level give it once.
    for (const uint32_t c : ClassesDEleveSurAnnee(AEleve))
        if (const uint32_t niveau = FTables.Classes.GetNumeroNiveau(c)) r.append(niveau);
    TrierSansDoublons(r);
    return r;
}

int32_t TRequetesEleveFaits::NombreMaxDemandesFamilleDEleve(uint32_t AEleve,
                                                            TypeEtape AEtape) const {
    const TCardinalDynArray niveaux = NiveauxDEleveSurAnnee(AEleve);
    // Without this return, a pupil with no level would get the starting value of the maximum
    // below, the smallest 32-bit integer.
    if (niveaux.isEmpty()) return 0;
    // Starting from the smallest integer instead of 0 keeps a negative limit as it is: a single
    // level at -1 gives -1, not 0.
    int32_t r = std::numeric_limits<int32_t>::min();
    for (const uint32_t n : niveaux)
        r = std::max(r, FTables.Niveaux.GetNombreMaxDemandeFamille(n, AEtape));
    return r;
}

bool TRequetesEleveFaits::EstEleveDeLEtablissementADate(uint32_t AEleve,
                                                        uint32_t AEtablissementBase,
                                                        TDateTime ADate,
                                                        bool AAccepterSansClasse) const {
    // A class at the date settles the question alone; the default establishment and
    // AAccepterSansClasse are then not looked at.
    if (const uint32_t c = PremiereClasseDeEleveADate(AEleve, ADate))
        return FTables.Classes.GetNumeroEtablissementBase(c) == AEtablissementBase;
    // For a pupil without a class, the default establishment can only exclude him, when it is set
    // and differs from the one asked. A default that matches, or is 0, still leaves the answer to
    // AAccepterSansClasse.
    if (FTables.EtablissementsBase.EstMultiEtablissement())
        if (const TypeEleve *eleve = FTables.Eleves.Get(AEleve))
            if (eleve->NumeroDefautEtablissementBase != 0 &&
                eleve->NumeroDefautEtablissementBase != AEtablissementBase)
                return false;
    return AAccepterSansClasse;
}

TCardinalDynArray TRequetesEleveFaits::ElevesDeLEtablissementADate(uint32_t AEtablissementBase,
                                                                   TDateTime ADate,
                                                                   bool AAccepterSansClasse) const {
    TCardinalDynArray r;
    // Goes through the whole pupil table, because pupils without a class can qualify and would not
    // be reached from the establishment's classes.
    for (const uint32_t n : FTables.Eleves.TousLesNumeros())
        if (EstEleveDeLEtablissementADate(n, AEtablissementBase, ADate, AAccepterSansClasse))
            r.append(n);
    return r;
}

namespace {
// The SMS category of the templates any guardian allowing SMS receives, whether or not he
// receives the pupil's information.
// CM_Divers of the message categories, which sit with the templates above the queries.
constexpr int32_t CategorieSMSDivers = 10;

// The category of an SMS template, 0 when it does not exist. The templates' table sits
// above the queries, so its field is read through the table's field descriptions.
int32_t CategorieSMSType(const TCustomXi &ATable, uint32_t ANumero) {
    // Static, so the field name is built once and not at each call.
    static const QString champ = QStringLiteral("_Categorie");
    const void *ligne = ATable.Contenu(ANumero);
    const TInfoChamp *info = ATable.GetInfosChamps().GetInfoChamp(champ);
    // A missing row, a missing field or a field of another width all give 0. The width test must
    // come before the copy, which reads exactly four bytes.
    if (!ligne || !info || info->Taille != int32_t(sizeof(int32_t))) return 0;
    int32_t r;
    // Copied byte by byte because the address comes from a field description: reading it through
    // an int32_t pointer would assume a type and an alignment that nothing here guarantees.
    std::memcpy(&r, info->Adresse(ligne), sizeof r);
    return r;
}
} // namespace

TCardinalDynArray TRequetesEleveFaits::ResponsablesDestinatairesDEleve(uint32_t AEleve,
                                                                       uint32_t ATypeSMS) const {
    // Depends on the template alone, so it is worked out once before the loop. A template that
    // does not exist has category 0 and does not count as this category.
    const bool divers = CategorieSMSType(FTables.SMSTypes, ATypeSMS) == CategorieSMSDivers;
    TCardinalDynArray r;
    for (const uint32_t n : FTables.LiensResponsables.ResponsablesDEleve(AEleve)) {
        // The right to receive the pupil's information is held by the link between the two, so one
        // guardian can have it for one child and not for another. The SMS permission belongs to
        // the guardian himself.
        const TypeRelationEleveResponsable *lien =
            FTables.LiensResponsables.Get(FTables.LiensResponsables.NumeroRelation(AEleve, n));
        // Applies whatever the category: without SMS permission a guardian is left out even for
        // general messages. It also guarantees that lien is not null on the next line.
        if (!FTables.Responsables.Existe(n) || !lien || !FTables.Responsables.GetSMSAutorise(n))
            continue;
        if (lien->DestinataireInfosEleve || divers) r.append(n);
    }
    // Puts the guardians in their table's key order; without such a key they stay in the order of
    // the pupil's links.
    if (const TIndexComparaison_ *ordre = FTables.Responsables.PremiereCleUnique())
        ordre->TrierNumeros(r, r, true);
    return r;
}

TCardinalDynArray TRequetesEleveFaits::ElevesAvecAutorisationDeSortie() const {
    TCardinalDynArray r;
    // Starts from the authorisations rather than the pupils. A pupil holding several is met once
    // for each, hence the sort below.
    for (const uint32_t n : FTables.AutorisationsSortie.NumerosAutorisations())
        r += FTables.Eleves.ElevesDeAutorisationSortie(n);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveFaits::ElevesDesAutorisations(std::span<const uint32_t> AAutorisations) const {
    TCardinalDynArray r;
    for (const uint32_t n : AAutorisations) r += FTables.Eleves.ElevesDeAutorisationSortie(n);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveFaits::ElevesSortisAvantDate(TDateTime ADate) const {
    TCardinalDynArray r = FTables.Eleves.ElevesSortisAvant(ADate);
    // Reorders the list in place by the name, first name and date index, replacing the order in
    // which the table returned it.
    FTables.Eleves.IndexNomPrenomDate().TrierNumeros(r, r, false);
    return r;
}

TDateTime TRequetesEleveFaits::DateDebutScolariteDEleve(uint32_t AEleve, bool APrecedente) const {
    const TypeEleve *eleve = FTables.Eleves.Get(AEleve);
    if (!eleve) return 0.0;
    // The previous schooling is returned as stored, so 0 can come back for a date not filled in.
    // Only the active schooling falls back on the year's dates.
    if (APrecedente) return eleve->ScolaritePrecedente.DateDebutScolarite;
    const TDateTime r = eleve->ScolariteActive.DateDebutScolarite;
    // A start of 0 means not filled in, and the schooling is then taken to begin with the year.
    return r == 0 ? PremiereDateAnnee() : r;
}

TDateTime TRequetesEleveFaits::DateFinScolariteDEleve(uint32_t AEleve, bool APrecedente) const {
    const TypeEleve *eleve = FTables.Eleves.Get(AEleve);
    if (!eleve) return 0.0;
    // As for the start date, the previous schooling gets no default and may return 0.
    if (APrecedente) return eleve->ScolaritePrecedente.DateFinScolarite;
    const TDateTime r = eleve->ScolariteActive.DateFinScolarite;
    // An active schooling without an end date is taken to run to the last day of the year.
    return r == 0 ? DerniereDateAnnee() : r;
}

TypeIntervalDateTime TRequetesEleveFaits::PeriodeScolariteDEleveSurAnnee(uint32_t AEleve) const {
    TypeIntervalDateTime r(PremiereDateAnnee(), DerniereDateAnnee());
    if (const TypeEleve *eleve = FTables.Eleves.Get(AEleve)) {
        // An entry date of 0 or before the year leaves the year's first day, because the later of
        // the two is kept. A pupil who does not exist gets the whole year.
        r.DateDebut = std::max(r.DateDebut, eleve->DateEntreeEtablissement);
        // An exit of 0 means that the pupil has not left; taken as a date it would move the end of
        // the period to 0.
        if (eleve->DateSortieEtablissement > 0)
            r.DateFin = std::min(r.DateFin, eleve->DateSortieEtablissement);
    }
    return r;
}

uint32_t TRequetesEleveFaits::DerniereClasseDEleveParmiLesRessources(
    uint32_t AEleve, std::span<const uint32_t> AClasses, uint32_t AGroupe, TDateTime ADebut,
    TDateTime AFin) const {
    TCardinalDynArray classes(AClasses.begin(), AClasses.end()), parties;
    // With a group, only the classes and parts that are among its components count. Without one,
    // parties stays empty and only direct class links are considered.
    if (AGroupe != 0) {
        TCardinalDynArray classesDuGroupe, partiesDuGroupe;
        for (const TypeGenreRessourceEtNumero &c :
             FTables.Compositions.ListeComposantesDuGroupe(AGroupe)) {
            if (c.Genre == Classe) classesDuGroupe.append(c.Numero);
            if (c.Genre == PartieDivision) partiesDuGroupe.append(c.Numero);
        }
        classes.removeIf([&](uint32_t c) { return !classesDuGroupe.contains(c); });
        // Starts from AClasses and not from the reduced list: when the group holds only a part of
        // a class, that class has just been removed, but its part must still be found.
        parties = FTables.Parties.PartiesDesClasses(AClasses);
        parties.removeIf([&](uint32_t p) { return !partiesDuGroupe.contains(p); });
        // Nothing in common between the classes and the group, so no link could match and the
        // pupil's memberships need not be read.
        if (classes.isEmpty() && parties.isEmpty()) return 0;
    }
    // Walked by start: once a link starts after the period, so do the rest, and a class the
    // pupil only joins later is not his class over the period.
    TCardinalDynArray liens =
        FTables.Appartenances.RelationsDEleveEntreDatesTousGenres(AEleve, ADebut, DateInfinie);
    // Genre and number settle equal start dates, so the result does not depend on the order in
    // which the links were read.
    std::ranges::stable_sort(liens, [&](uint32_t a, uint32_t b) {
        const TypeRelationRessourceEleve &x = Relation(a), &y = Relation(b);
        return std::tie(x.DateDebut, x.GenreRessource, x.NumeroRessource) <
               std::tie(y.DateDebut, y.GenreRessource, y.NumeroRessource);
    });
    uint32_t r = 0;
    TDateTime meilleure = 0.0;
    for (const uint32_t n : liens) {
        const TypeRelationRessourceEleve &lien = Relation(n);
        if (lien.DateDebut > AFin) break;
        uint32_t classe = 0;
        // A part link is turned into the class the part belongs to, so the result is a class
        // number in both cases.
        if (lien.GenreRessource == Classe && classes.contains(lien.NumeroRessource))
            classe = lien.NumeroRessource;
        else if (lien.GenreRessource == PartieDivision && parties.contains(lien.NumeroRessource))
            classe = FTables.Parties.GetNumeroClasse(lien.NumeroRessource);
        else
            continue;
        // The end is cut at AFin, which puts all links running past the period on an equal
        // footing. With AFin on day 30, links of days 1 to 40 and 20 to 50 both end on 30.
        const TDateTime v = std::min(lien.DateFin, AFin);
        // Strictly later, so on equal ends the link that started first stays. For links A of days
        // 1 to 12 and B of days 10 to 40 with AFin on day 30, A gives 12, then B gives 30 and
        // wins.
        if (v > meilleure) {
            r = classe;
            // No link can end later than AFin once cut, so the search is over.
            if (v == AFin) break;
            meilleure = v;
        }
    }
    return r;
}

uint8_t TRequetesEleveFaits::EtatModaliteElectionDesEleves(std::span<const uint32_t> AEleves,
                                                           uint32_t AMatiere,
                                                           TypeModaliteDElection AModalite,
                                                           uint8_t AGenreScolarite) const {
    // The result is 1 when every pupil has the subject with this modality, 2 when none has, and 0
    // when the pupils differ. An empty list gives 1.
    bool avec = false, sans = false;
    for (const uint32_t e : AEleves) {
        const uint32_t mef = FTables.Eleves.GetNumeroMEF(e, AGenreScolarite);
        const TCardinalDynArray liens = FTables.MatieresMEF.RelationsDeMEFEtMatiere(mef, AMatiere);
        // A modality of 8 or more matches no link, so each pupil counts as not having it. The same
        // happens to a pupil whose MEF has no link to the subject.
        const bool a = uint8_t(AModalite) < 8 && std::ranges::any_of(liens, [&](uint32_t n) {
                           const TypeRelationMatiereMEF &lien = *FTables.MatieresMEF.Get(n);
                           // A deactivated link is ignored even if its modality matches; another
                           // active link for the same MEF and subject can still qualify the pupil.
                           return !lien.Desactivee && lien.ModaliteDElection == AModalite;
                       });
        (a ? avec : sans) = true;
        // Once both cases have been seen the answer can no longer change, so the remaining pupils
        // are not read.
        if (avec && sans) return 0;
    }
    // Mixed lists have already returned 0, so at most one flag is set here: three pupils without
    // the modality give 2, three with it give 1.
    return sans ? 2 : 1;
}
