#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/objets/Interface.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/InfoType.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How a change of a pupil's classes, parts and groups may go. The bit of each option is its
// position: callers of other processes send the set as its 16 bits.
enum TypeOptionChangementRessourcesDEleve : uint8_t {
    // A class change may cover part only of the asked dates (after the last mark; failing
    // weeks skipped); without it the change covers the asked dates exactly or is refused.
    OCRE_AccepterAjoutPartielDansLaClasse,
    // A group assignment may create the part it needs.
    OCRE_AutoriserCreationParties,
    // A group assignment reports its refusal causes instead of raising.
    OCRE_SansRemonteeErreursAjoutEleveAuGroupe,
    // A class change also takes the pupil's delegate status away.
    OCRE_AvecGestionEleveDelegue,
    // Marks and evaluations in the way are deleted instead of refusing.
    OCRE_ForcerSuppressionNotes,
    // Substitute courses do not block a part assignment.
    OCRE_SubstitutsNonBloquants,
    // The combined assignment keeps GAEV groups when the class does not change.
    OCRE_ConserverGroupesGAEVSiPasChangementClasse,
    // A part removal starts the day after the pupil's last mark in the part.
    OCRE_EnleverAPartirDerniereNote,
    // A part left empty by a removal goes when the sibling program generated it.
    OCRE_AvecSuppressionPartiesVidesDv,
    // Per-pupil parts may be changed by a part removal.
    OCRE_ForcerModificationGAPEleve,
    // A part assignment first puts a pupil without class into the part's class.
    OCRE_AffecterEleveSiSansClasse
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionChangementRessourcesDEleve,
                          u"OCRE_AccepterAjoutPartielDansLaClasse",
                          u"OCRE_AutoriserCreationParties",
                          u"OCRE_SansRemonteeErreursAjoutEleveAuGroupe",
                          u"OCRE_AvecGestionEleveDelegue", u"OCRE_ForcerSuppressionNotes",
                          u"OCRE_SubstitutsNonBloquants",
                          u"OCRE_ConserverGroupesGAEVSiPasChangementClasse",
                          u"OCRE_EnleverAPartirDerniereNote", u"OCRE_AvecSuppressionPartiesVidesDv",
                          u"OCRE_ForcerModificationGAPEleve", u"OCRE_AffecterEleveSiSansClasse")
using TypeOptionsChangementRessourcesDEleve =
    TEnsembleDe<TypeOptionChangementRessourcesDEleve, OCRE_AccepterAjoutPartielDansLaClasse,
                OCRE_AffecterEleveSiSansClasse>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsChangementRessourcesDEleve, TypeOptionChangementRessourcesDEleve,
                       OCRE_AccepterAjoutPartielDansLaClasse, OCRE_AffecterEleveSiSansClasse)

// The refusals of the membership changes, a message each.
TAV_EXCEPTION_SERIALISABLE(EErreurDatesIncoherentes, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurEleveSortieEtablissement, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSansClasse, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurClasse, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurCoursSubstitutsBloquants, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurCoursAnnulablesBloquants, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurNote, EExceptionSerialisable)

// A pupil and parts of his.
struct TypePartiesDEleve {
    uint32_t NumeroEleve = 0;
    TCardinalDynArray ListeParties;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePartiesDEleve, TAV_CHAMP(NumeroEleve), TAV_CHAMP(ListeParties))
using TypePartiesDEleveDynArray = QList<TypePartiesDEleve>;

// Why a pupil could not be put into a group (or not on every asked day).
enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
    craeg_EleveSansClasse,              // no class on some asked days
    craeg_EleveOccupe,                  // another non-GAEV part of his is in the way
    craeg_PasUnicitePartieDeClasse,     // the group has several parts in his class
    craeg_CreationPartiePasAutorisee,   // no part in his class, and none may be made
    craeg_ClasseEntiereEleveDansGroupe, // his whole class is a component of the group
    craeg_CoursSubstituts,              // substitute courses are in the way
    craeg_PresenceNotes,                // a mark or evaluation is in the way
    craeg_Exception,                    // a refusal while treating one class
    craeg_Autre                         // not (wholly) in the part's class
};
TAV_INFO_TYPE_ENUMERATION(TypeCauseRefusAjoutEleveGroupe, u"craeg_EleveSansClasse",
                          u"craeg_EleveOccupe", u"craeg_PasUnicitePartieDeClasse",
                          u"craeg_CreationPartiePasAutorisee",
                          u"craeg_ClasseEntiereEleveDansGroupe", u"craeg_CoursSubstituts",
                          u"craeg_PresenceNotes", u"craeg_Exception", u"craeg_Autre")
using TypeCausesRefusAjoutEleveGroupe =
    TEnsembleDe<TypeCauseRefusAjoutEleveGroupe, craeg_EleveSansClasse, craeg_Autre>;
TAV_INFO_TYPE_ENSEMBLE(TypeCausesRefusAjoutEleveGroupe, TypeCauseRefusAjoutEleveGroupe,
                       craeg_EleveSansClasse, craeg_Autre)

// The one place where a pupil's membership of classes, class parts and groups changes over
// dated ranges or week domains. Dates are whole days, both ends included. Described, so that
// peers reach it through the generic proxy; the positions follow this list.
//
// Classes. ANumeroClasse 0 takes the pupil out of his classes. ADatesAjoutees: the days the
// change gave (the days removed, for class 0). The combined assignment makes the class change,
// the leaving of the parts tied to nothing kept, and the entry into the chosen groups
// (AGenreRessources Groupe) or parts (PartieDivision), as one change; its form for a list of
// dates runs interval by interval in one transaction, ADatesAjoutees receiving what the last
// one gave.
//
// Class parts. The entry is guarded: the pupil must be in the part's class on those days, his
// other parts must allow it (a GAEV part takes him out of its siblings) and his marks must not
// stand in the way. The domain forms of the entry run by run of consecutive weeks, the others
// week by week; removal over a domain with OCRE_EnleverAPartirDerniereNote starts the day
// after the pupil's last mark in the part. Emptying a part removes each pupil in his own
// frame. ChangerLEleveDePartieEntreLesDates: ANumeroPartieApres 0 for no new part.
//
// Groups, through their parts in each of the pupil's classes. ACausesRefus is written before
// any refusal is raised; the table form gives the causes of the pupils that were not refused.
// A GAEV group never has a part made for it. A removal is refused whole when the pupil is in
// the group through his whole class on some day. The change of group (ANumeroGroupeApres 0:
// none) with OCRE_EnleverAPartirDerniereNote is refused by marks left behind.
//
// GAEV courses: the pupils to remove leave, and those to add enter, the course's GAEV parts they
// follow it through over the weeks; a class or another part in the way refuses the whole call.
//
// Sample base: every membership row shifted by ADecalage days for a sample base whose year now
// ends on ADerniereDate (it ended on AAncienneDerniereDate); then the parts the sibling
// management program generated that hold no pupil and no course go.
#define TAV_METHODES_IServiceGestionRessourcesDeleve(METHODE)                                      \
    METHODE(void, AffecterLEleveALaClasseEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroClasse), (ENTREE, TDateTime, ADateDebut),                    \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (SORTIE, TIntervalDatetimeDynArray, ADatesAjoutees))                                   \
    METHODE(TPtr<IResultat>, AffecterTableauDElevesALaClasseEntreLesDates,                         \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroClasse),                 \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin),                        \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates,                         \
            (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroClasse),                   \
            (ENTREE, TypeGenreRessource, AGenreRessources),                                        \
            (OUVERT, uint32_t, ATableauRessources), (ENTREE, TDateTime, ADateDebut),               \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (OUVERT, uint32_t, ATableauRessourcesNonGAEVAConserver),                               \
            (SORTIE, TIntervalDatetimeDynArray, ADatesAjoutees))                                   \
    METHODE(void, AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates,                          \
            (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroClasse),                   \
            (ENTREE, TypeGenreRessource, AGenreRessources),                                        \
            (OUVERT, uint32_t, ATableauRessources),                                                \
            (OUVERT, TypeIntervalDateTime, ATableauIntervalles),                                   \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (OUVERT, uint32_t, ATableauRessourcesNonGAEVAConserver),                               \
            (SORTIE, TIntervalDatetimeDynArray, ADatesAjoutees))                                   \
    METHODE(void, AffecterLEleveALaClasseSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, uint32_t, ANumeroClasse), (ENTREE, TypeNumerosCycles, ADomaine),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, AffecterTableauElevesALaClasseSurLeDomaine,                           \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroClasse),                 \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverLEleveDeSesClassesEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),        \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin),                        \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, EnleverTableauDElevesDeSesClassesEntreLesDates,                       \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, TDateTime, ADateDebut),                   \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverLEleveDeSesClassesSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),         \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(void, AffecterLEleveALaPartieEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroPartie), (ENTREE, TDateTime, ADateDebut),                    \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, AffecterTableauDEleveALaPartieEntreLesDates,                          \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroPartie),                 \
            (ENTREE, TDateTime, ADebut), (ENTREE, TDateTime, AFin),                                \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, AffecterLEleveAuxPartiesEntreLesDates,                                \
            (ENTREE, uint32_t, ANumeroEleve), (OUVERT, uint32_t, ATableauParties),                 \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin),                        \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterLEleveALaPartieSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, uint32_t, ANumeroPartie), (ENTREE, TypeNumerosCycles, ADomaine),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, AffecterTableauElevesALaPartieSurLeDomaine,                           \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroPartie),                 \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverLEleveDeLaPartieEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroPartie), (ENTREE, TDateTime, ADebut),                        \
            (ENTREE, TDateTime, AFin), (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions))  \
    METHODE(void, EnleverLEleveDeLaPartieSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, uint32_t, ANumeroPartie), (ENTREE, TypeNumerosCycles, ADomaine),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions))                             \
    METHODE(TPtr<IResultat>, EnleverTableauDElevesDeLaPartieSurLeDomaine,                          \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroPartie),                 \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, EnleverLesElevesDesPartiesEntreLesDates,                              \
            (CONST, TypePartiesDEleveDynArray, APartiesEleves), (ENTREE, TDateTime, ADateDebut),   \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ViderLaPartieEntreLesDates,                                           \
            (ENTREE, uint32_t, ANumeroPartieDeClasse), (ENTREE, TDateTime, ADateDebut),            \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ViderTableauPartiesEntreLesDates,                                     \
            (OUVERT, uint32_t, ATableauParties), (ENTREE, TDateTime, ADebut),                      \
            (ENTREE, TDateTime, AFin), (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ViderLaPartieSurLeDomaine, (ENTREE, uint32_t, ANumeroPartieDeClasse), \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ViderTableauPartiesSurLeDomaine, (OUVERT, uint32_t, ATableauParties), \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions),                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ChangerLEleveDePartieEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),            \
            (ENTREE, uint32_t, ANumeroPartieAvant), (ENTREE, uint32_t, ANumeroPartieApres),        \
            (ENTREE, TDateTime, ADebut), (ENTREE, TDateTime, AFin),                                \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptions))                             \
    METHODE(void, AffecterLEleveAuGroupeEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TDateTime, ADateEntree),                   \
            (ENTREE, TDateTime, ADateSortie),                                                      \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (SORTIE, TypeCausesRefusAjoutEleveGroupe, ACausesRefus))                               \
    METHODE(TPtr<IResultat>, AffecterTableauDElevesAuGroupeEntreLesDates,                          \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroGroupe),                 \
            (ENTREE, TDateTime, ADateEntree), (ENTREE, TDateTime, ADateSortie),                    \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (SORTIE, TypeCausesRefusAjoutEleveGroupe, ACausesRefus),                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterLEleveAuGroupeSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),            \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TypeNumerosCycles, ADomaine),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, AffecterTableauElevesAuGroupeSurLeDomaine,                            \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroGroupe),                 \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, AffecterLEleveAuxGroupesEntreLesDates,                                \
            (ENTREE, uint32_t, ANumeroEleve), (OUVERT, uint32_t, ATableauGroupes),                 \
            (ENTREE, TDateTime, ADateEntree), (ENTREE, TDateTime, ADateSortie),                    \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverLEleveDuGroupeEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),            \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TDateTime, ADateDebut),                    \
            (ENTREE, TDateTime, ADateFin),                                                         \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, EnleverTableauDElevesDuGroupeEntreLesDates,                           \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroGroupe),                 \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin),                        \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverLEleveDuGroupeSurLeDomaine, (ENTREE, uint32_t, ANumeroEleve),             \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TypeNumerosCycles, ADomaine),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(TPtr<IResultat>, EnleverTableauDElevesDuGroupeSurLeDomaine,                            \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroGroupe),                 \
            (ENTREE, TypeNumerosCycles, ADomaine),                                                 \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ChangerLEleveDeGroupeEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),            \
            (ENTREE, uint32_t, ANumeroGroupeAvant), (ENTREE, uint32_t, ANumeroGroupeApres),        \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin),                        \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement),                   \
            (SORTIE, TypeCausesRefusAjoutEleveGroupe, ACausesRefus))                               \
    METHODE(void, ModifierLesElevesDuCoursGAEVSurLeDomaine, (ENTREE, uint32_t, ANumeroCours),      \
            (ENTREE, TypeNumerosCycles, ADomaineModification),                                     \
            (OUVERT, uint32_t, AElevesAEnlever), (OUVERT, uint32_t, AElevesAAjouter),              \
            (ENTREE, TypeOptionsChangementRessourcesDEleve, AOptionsChangement))                   \
    METHODE(void, TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv,                       \
            (ENTREE, TDateTime, ADecalage), (ENTREE, TDateTime, AAncienneDerniereDate),            \
            (ENTREE, TDateTime, ADerniereDate))                                                    \
    METHODE(void, SupprimerLesPartiesVidesDv)
TAV_INTERFACE_DECRITE(IServiceGestionRessourcesDeleve, IInterface,
                      "{C5D28A94-71E3-4B0F-9E6A-2F84B1D7C039}",
                      TAV_METHODES_IServiceGestionRessourcesDeleve)

// What would stand in the way of putting a pupil into a part over dates.
struct TypeEvaluationAjoutDansPartie {
    bool Incoherent = false;     // the dates could not be normalised
    bool SansClasse = false;     // no class row over the range
    bool MauvaiseClasse = false; // not (or not only, or not wholly) in the part's class
    bool Partiel = false;        // in the part's class on some days only, partial accepted
    bool DatesReduites = false;  // the pupil is not present on every asked day
    // Non-GAEV parts whose link with the part has a conflict other than substitutes; for a
    // GAEV part, the siblings the pupil is in.
    TCardinalDynArray PartiesGenantes;
    TIntervalDatetimeDynArray PeriodesGenantes;
    // Parts in the way through substitute courses only, and the days of those conflicts.
    TCardinalDynArray PartiesSubstituts;
    TIntervalDatetimeDynArray PeriodesSubstituts;
    // The latest mark or evaluation of the pupil in either kind over the days to add; 0 if none.
    TDateTime DerniereNote = 0.0;
    TDateTime DerniereNoteSubstituts = 0.0;
};

// The trials behind the windows that fill groups and parts: nothing of them is kept. In
// process only.
struct IServiceIntegriteRessourcesDEleve : IInterface {
    TAV_GUID("{C298C115-C731-4716-BE33-5344AC98AEB9}")
    // The days on which the pupil could be put into the group over the intervals.
    virtual TIntervalDatetimeDynArray SimulerAffectationAuGroupe(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
        std::span<const TypeIntervalDateTime> AIntervalles, bool AAutoriserCreationParties,
        bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes, bool &APartiel,
        TypeCausesRefusAjoutEleveGroupe &ACausesRefus, TCardinalDynArray &APartiesGenantes,
        TCardinalDynArray &APartiesSubstituts) = 0;
    virtual TypeEvaluationAjoutDansPartie
    EvaluerAjoutDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut,
                           TDateTime ADateFin, bool AAccepterPartiel) = 0;

protected:
    ~IServiceIntegriteRessourcesDEleve() = default;
};
