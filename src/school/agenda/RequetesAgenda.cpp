/*
 * Answers the agenda's questions about who sees, receives or may change events and class councils,
 * by combining many tables without writing to them. For visibility, the person's kind decides
 * which tables give their classes and groups, and the published events are then matched against
 * those sets. Rights to modify rest on two tests, being an administrator or being the event's
 * author. Council queries gather the people concerned kind by kind, then use those lists to filter
 * the councils of a period. Person numbers are compared together with a kind, since a number alone
 * doesn't say which table it belongs to.
 */
#include "school/agenda/RequetesAgenda.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/agenda/JourSemaineISO.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RequetesStage.h"

#include <cmath>

bool TRequetesAgenda::EvenementChevauchePeriode(uint32_t AEvenement, TDateTime APremiere,
                                                TDateTime ADerniere) const {
    const TypeInternetEvenement *e = FEvenements.Get(AEvenement);
    if (!e) return false;
    // Flooring drops the time of day, so an event ending at 8:00 still occupies that whole day.
    // The period's bounds are compared as they are passed.
    const TDateTime debut = std::floor(e->DateHeureDebut), fin = std::floor(e->DateHeureFin);
    if (fin < debut) return false;
    const auto dans = [](TDateTime AValeur, TDateTime ABas, TDateTime AHaut) {
        return ABas <= AValeur && AValeur <= AHaut;
    };
    // The first two tests find an event with an end inside the period. The last two are needed
    // when the event encloses it: for an event on days 10 to 20 and a period of 12 to 15, neither
    // 10 nor 20 is inside, but 12 lies between 10 and 20.
    return dans(debut, APremiere, ADerniere) || dans(fin, APremiere, ADerniere) ||
           dans(APremiere, debut, fin) || dans(ADerniere, debut, fin);
}

// The date is brought within the school year, so that lookups by date made outside it still use a
// day of that year.
TDateTime TRequetesAgenda::AujourdhuiDansLAnnee() const {
    return FAnnee.BornerDate(std::floor(Maintenant()));
}

TCardinalDynArray
TRequetesAgenda::EvenementsPubliesParEntitePourIndividu(uint32_t ANumero,
                                                        TypeGenreInternetIndividu AGenre) const {
    // For this kind and the next one, ANumero is a pupil's number, not that of the adult. If no
    // adult stands behind the pupil, there is nobody to show events to.
    if (AGenre == InternetIndividu_ParentEleve &&
        FRelationsResponsable.ResponsablesAvecAccesEspaceParents(ANumero).isEmpty())
        return {};
    if (AGenre == InternetIndividu_MaitreDeStageEleve &&
        FRequetesStage.MaitresDeStageDeLEleve(ANumero, true, false).isEmpty())
        return {};
    const TDateTime date = AujourdhuiDansLAnnee();
    // The third set holds the pupil's classes plus the class the pupil is attached to. It is kept
    // apart so that an event aimed at InternetEntite_Classe doesn't reach pupils who are merely
    // attached.
    TypeEnsembleCardinal classes, groupes, rattachees;
    // Adds to the sets without clearing them, so a parent of two pupils gets the union of both
    // pupils' classes and groups.
    const auto ajouterEleve = [&](uint32_t AEleve) {
        const TCardinalDynArray c = FRequetesEleve.ClassesDEleveALaDate(AEleve, date);
        classes.Add(c);
        rattachees.Add(c);
        if (const uint32_t r = FRequetesEleve.ClasseDeRattachementADate(AEleve, date))
            rattachees.Add(r);
        groupes.Add(FRequetesEleve.GroupesDEleveALaDate(AEleve, date, GAEV_SansImportance));
    };
    switch (AGenre) {
    case InternetIndividu_Professeur: {
        // Full sets of statuses and states are passed, so neither excludes a class or group.
        const TypeEnsembleStatut statuts = TypeEnsembleStatut::Plein();
        const TypeEtatsCours etats = TypeEtatsCours::Plein();
        classes = FRequetesCoursDeRessource.ClassesLieesAuProfesseur(
            ANumero, false, false, true, true, false, false, statuts, etats);
        // Attachment concerns pupils; for teachers and staff both kinds of class recipient are
        // matched against the same classes.
        rattachees = classes;
        groupes = FRequetesCoursDeRessource.GroupesLiesAuProfesseur(ANumero, false, false, true,
                                                                    statuts, etats);
        break;
    }
    case InternetIndividu_Personnel:
        for (const uint32_t p : FEquipesPersonnalisees.PersonnalisationsDuPersonnel(ANumero)) {
            const TypeEquipePedagogiquePersonnalisee *r = FEquipesPersonnalisees.Get(p);
            // Other kinds of personalisation don't add a class here.
            if (r && r->Personnalisation == PEP_EnPlus) classes.Add(r->NumeroClasse);
        }
        rattachees = classes;
        groupes.Add(FRequetesPersonnel.GroupesDesClassesDuPersonnel(ANumero));
        break;
    case InternetIndividu_Parent:
        for (const uint32_t e : FRelationsResponsable.ElevesDuResponsableLegal(ANumero))
            ajouterEleve(e);
        break;
    case InternetIndividu_MaitreDeStage:
        for (const uint32_t e : FRequetesStage.ElevesDuMaitreDeStage(ANumero)) ajouterEleve(e);
        break;
    case InternetIndividu_Eleve:
    case InternetIndividu_ParentEleve:
    case InternetIndividu_MaitreDeStageEleve: ajouterEleve(ANumero); break;
    // An inspector has no classes or groups, so the sets stay empty and the result is empty.
    case InternetIndividu_Inspecteur: break;
    }

    // Spares the walk over all recipient rows when none could match.
    if (classes.Count() == 0 && groupes.Count() == 0 && rattachees.Count() == 0) return {};
    // An event has one recipient row per entity, so one sent to two of the person's classes
    // matches twice; the set keeps its number once.
    TypeEnsembleCardinal r;
    for (const uint32_t n : FDestinatairesEntite.TousLesNumeros()) {
        const TypeInternetEvenementDestinataireEntite *d = FDestinatairesEntite.Get(n);
        // The same class can be targeted for several kinds of people, so a row for parents must
        // not show the event to pupils.
        if (!d || d->GenreDestinataire != AGenre) continue;
        const TypeInternetEvenement *e = FEvenements.Get(d->NumeroEvenement);
        if (!e || !e->Publie) continue;
        // Stays null for an entity kind not handled below, and such a row is then skipped.
        const TypeEnsembleCardinal *entites = nullptr;
        switch (d->GenreEntite) {
        case InternetEntite_Classe: entites = &classes; break;
        case InternetEntite_Groupe: entites = &groupes; break;
        case InternetEntite_ClasseAvecElevesRattaches: entites = &rattachees; break;
        }
        if (entites && entites->Contains(d->NumeroEntite)) r.Add(d->NumeroEvenement);
    }
    return r.GetItems();
}

bool TRequetesAgenda::EstAdministrateur(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const {
    // The kind is tested first because the number is looked up among staff: a teacher bearing an
    // administrator's number must not gain those rights.
    return AGenre == GIA_Personnel && FRequetesPersonnel.EstPersonnelAdministrateur(ANumero);
}

bool TRequetesAgenda::PeutModifierEvenement(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                            uint32_t AEvenement) const {
    if (EstAdministrateur(ANumero, AGenre)) return true;
    const TypeInternetEvenement *e = FEvenements.Get(AEvenement);
    // An absent event can't be modified by a non-administrator, while an administrator gets true
    // above without the event being looked up.
    return e && e->GenreIndividu == AGenre && e->NumeroIndividu == ANumero;
}

// A null APublie means no filter on publication. An empty list gives false, even for an
// administrator.
bool TRequetesAgenda::UnModifiable(std::span<const uint32_t> AEvenements, uint64_t AIndividu,
                                   const bool *APublie) const {
    const uint32_t numero = NumeroIndividuAgenda(AIndividu);
    const TypeGenreIndividuAuteur genre = GenreIndividuAgenda(AIndividu);
    // The administrator test walks the users base: once, not per event.
    const bool administrateur = EstAdministrateur(numero, genre);
    for (const uint32_t e : AEvenements) {
        // This filter must stay ahead of the administrator shortcut: an administrator asking about
        // published events gets false when the list holds only unpublished ones.
        if (APublie && FEvenements.EstPublie(e) != *APublie) continue;
        if (administrateur) return true;
        const TypeInternetEvenement *r = FEvenements.Get(e);
        if (r && r->GenreIndividu == genre && r->NumeroIndividu == numero) return true;
    }
    return false;
}

bool TRequetesAgenda::AuMoinsUnEvenementModifiable(std::span<const uint32_t> AEvenements,
                                                   uint64_t AIndividu) const {
    return UnModifiable(AEvenements, AIndividu, nullptr);
}

bool TRequetesAgenda::AuMoinsUnEvenementPublieModifiable(std::span<const uint32_t> AEvenements,
                                                         uint64_t AIndividu) const {
    const bool publie = true;
    return UnModifiable(AEvenements, AIndividu, &publie);
}

bool TRequetesAgenda::AuMoinsUnEvenementNonPublieModifiable(std::span<const uint32_t> AEvenements,
                                                            uint64_t AIndividu) const {
    const bool publie = false;
    return UnModifiable(AEvenements, AIndividu, &publie);
}

TCardinalDynArray
TRequetesAgenda::IndividusDestinatairesDEvenement(uint32_t AEvenement,
                                                  TypeGenreInternetIndividu AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FDestinatairesIndividu.DestinatairesIndividusDEvenement(AEvenement)) {
        const TypeInternetEvenementDestinataireIndividu *d = FDestinatairesIndividu.Get(n);
        if (d && d->GenreIndividu == AGenre) r.Add(d->NumeroIndividu);
    }
    // Administrators are added whether or not the event names them, so the staff list may be
    // non-empty for an event without recipients. The set prevents a repeat when one is also named.
    if (AGenre == InternetIndividu_Personnel) r.Add(FRequetesPersonnel.PersonnelsAdministrateurs());
    return r.GetItems();
}

bool TRequetesAgenda::EvenementADesDestinataires(uint32_t AEvenement) const {
    // Looks at recipient rows alone; the administrators added by IndividusDestinatairesDEvenement
    // don't count as recipients here.
    return !FDestinatairesEntite.DestinatairesEntitesDEvenement(AEvenement).isEmpty() ||
           !FDestinatairesIndividu.DestinatairesIndividusDEvenement(AEvenement).isEmpty();
}

TypeDemiJourneesOuvrees TRequetesAgenda::DemiJourneesOuvrees() const {
    TypeDemiJourneesOuvrees r{};
    for (const uint32_t n : FJoursDeCycle.TousLesNumeros()) {
        const TypeJourDeCycle *j = FJoursDeCycle.Get(n);
        if (!j) continue;
        const int32_t position = FPlaces.JourDeSemaineDeJourCycle(j->Indice, 1);
        // Positions outside 0 to 6 are no weekday, and this also keeps the conversion below to
        // valid positions.
        if (position < 0 || position > 6) continue;
        const uint16_t iso = JourISODeJourSemaine(FGrille.JourDelphiDeIndiceJour(position));
        if (iso == 0) continue;
        // ISO days run from 1, Monday, to 7, Sunday, so Monday goes to entry 0 and Sunday to entry
        // 6. The test for 0 just above prevents the subtraction from giving an index outside the
        // array.
        TypeDemiJourneesOuvreesJour &jour = r[size_t(iso - 1)];
        // Flags are raised and not lowered, so a half-day is open as soon as one cycle day has it
        // open. If two cycle days fall on Monday and one has a free morning, Monday morning still
        // counts as worked.
        if (!j->DemiJourneesLibres.Contient(TypeDemiJournee::Matin)) jour.Matin = true;
        if (!j->DemiJourneesLibres.Contient(TypeDemiJournee::ApresMidi)) jour.ApresMidi = true;
    }
    return r;
}

TCardinalDynArray TRequetesAgenda::ProfesseursDuConseil(uint32_t AConseil) const {
    // Teachers are read from the council's course rather than from convocations, so a council
    // without a course has none.
    const uint32_t cours = FConseils.GetNumeroCours(AConseil);
    if (cours == 0) return {};
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 62);
    // Once each, by number.
    return FRelationsCours.RessourcesDuCours(cours, TypeGenreRessource::Professeur, annee, false,
                                             true);
}

TCardinalDynArray TRequetesAgenda::PersonnelsDuConseil(uint32_t AConseil) const {
    TypeEnsembleCardinal r;
    for (const uint32_t p : FConvocations.ConvoquesDuConseil(AConseil, GCC_AutrePersonnel, false))
        r.Add(p);
    // This person is added on top of the convened staff, and the set avoids a double entry; 0
    // means there is nobody to add.
    if (const uint32_t president = FRequetesConseils.PremierConvoqueDuConseil(AConseil))
        r.Add(president);
    return r.GetItems();
}

TCardinalDynArray TRequetesAgenda::ElevesDuConseil(uint32_t AConseil) const {
    return FConvocations.ConvoquesDuConseil(AConseil, GCC_Eleve, false).Items();
}

TCardinalDynArray TRequetesAgenda::ResponsablesDuConseil(uint32_t AConseil) const {
    return FConvocations.ConvoquesDuConseil(AConseil, GCC_Responsable, false).Items();
}

TCardinalDynArray TRequetesAgenda::ConseilsVisiblesPourIndividu(uint64_t AIndividu,
                                                                TDateTime APremiere,
                                                                TDateTime ADerniere) const {
    const uint32_t numero = NumeroIndividuAgenda(AIndividu);
    const TypeGenreIndividuAuteur genre = GenreIndividuAgenda(AIndividu);
    const TypeEnsembleCardinal conseils =
        FRequetesConseils.ConseilsEntreDates(APremiere, ADerniere);
    // Administrators see the councils of the period without regard to publication date or
    // convocation.
    if (EstAdministrateur(numero, genre)) return conseils.GetItems();
    const TDateTime aujourdhui = AujourdhuiDansLAnnee();
    TCardinalDynArray r;
    for (const uint32_t k : conseils.GetItems()) {
        // The publication day itself is included: a council published on day 20 is hidden on day
        // 19 and visible on day 20.
        if (aujourdhui < FSessions.GetDatePublicationDorvane(FConseils.GetNumeroSession(k)))
            continue;
        TCardinalDynArray convoques;
        switch (genre) {
        case GIA_Personnel: convoques = PersonnelsDuConseil(k); break;
        case GIA_Professeur: convoques = ProfesseursDuConseil(k); break;
        case GIA_Responsable: convoques = ResponsablesDuConseil(k); break;
        case GIA_Eleve: convoques = ElevesDuConseil(k); break;
        // Other kinds keep an empty list, so no council is visible to them.
        default: break;
        }
        // Just the number is compared, which is valid because the switch filled the list with
        // people of the same kind.
        if (convoques.contains(numero)) r.append(k);
    }
    return r;
}
