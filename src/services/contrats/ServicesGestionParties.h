#pragma once

// The links between class parts as the other services ask for them: the six changes, and the
// checks asked before parts are linked or a pupil is put into two.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/IntervalDateTime.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QList>

#include <cstdint>
#include <map>
#include <span>

// Why a link was refused: one bit per refusal class the check raised; a check catches one
// refusal, so at most one bit is set.
using TypeMotifsRefusLien = uint16_t;
inline constexpr TypeMotifsRefusLien MRL_MemePartie = 0x1;
inline constexpr TypeMotifsRefusLien MRL_PasMemeClasse = 0x2;
inline constexpr TypeMotifsRefusLien MRL_GroupeCommun = 0x4;
inline constexpr TypeMotifsRefusLien MRL_GAEV = 0x8;
inline constexpr TypeMotifsRefusLien MRL_CoursNormauxCommuns = 0x10;
inline constexpr TypeMotifsRefusLien MRL_CoursNormauxSimultanes = 0x20;
inline constexpr TypeMotifsRefusLien MRL_CoursSubstituts = 0x40;
inline constexpr TypeMotifsRefusLien MRL_GAPEleve = 0x400;
inline constexpr TypeMotifsRefusLien MRL_Autre = 0x800;

// What stands in the way of a default link.
enum TypeErreurRetablissementLiensDefaut : uint8_t {
    TERD_PartieGAEV,
    TERD_GroupesGenants,
    TERD_CoursGenants,
    TERD_SubstitusGenants
};
using TypeErreursRetablissementLiensDefaut =
    TEnsembleDe<TypeErreurRetablissementLiensDefaut, TERD_PartieGAEV, TERD_SubstitusGenants>;
struct TypeInfosErreurRetablissementLiensDefaut {
    uint32_t NumeroPartieNonLiee = 0;
    TypeErreursRetablissementLiensDefaut GenresErreurs;
    TCardinalDynArray GroupesGenants;
    TCardinalDynArray CoursGenants;
};
using TTypeInfosErreurRetablissementLiensDefautArray =
    QList<TypeInfosErreurRetablissementLiensDefaut>;
using TDictionnaireErreursLiensDefaut =
    std::map<uint32_t, TTypeInfosErreurRetablissementLiensDefautArray>;

// The six operations that change links between class parts.
#define TAV_METHODES_IServiceGestionParties(METHODE)                                               \
    METHODE(void, LierLesParties, (ENTREE, uint32_t, ANumeroPartie1),                              \
            (ENTREE, uint32_t, ANumeroPartie2), (ENTREE, bool, AObligatoire),                      \
            (ENTREE, bool, AForcerSuppressionSubstituts))                                          \
    METHODE(TPtr<IResultat>, LierLaPartieAuxParties, (ENTREE, uint32_t, ANumeroPartie),            \
            (OUVERT, uint32_t, ATableauPartiesDeClasse), (ENTREE, bool, AObligatoire),             \
            (ENTREE, bool, AForcerSuppressionSubstituts),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, DelierLesParties, (ENTREE, uint32_t, ANumeroPartie1),                            \
            (ENTREE, uint32_t, ANumeroPartie2))                                                    \
    METHODE(void, RendreObligatoireOuPasLeLienEntreLesParties, (ENTREE, uint32_t, ANumeroPartie1), \
            (ENTREE, uint32_t, ANumeroPartie2), (ENTREE, bool, AObligatoire))                      \
    METHODE(void, RetablirLesLiensParDefautDeLaPartie, (ENTREE, uint32_t, ANumeroPartie),          \
            (ENTREE, bool, AForcerSuppressionSubstituts))                                          \
    METHODE(TPtr<IResultat>, RetablirLesLiensParDefautDesParties,                                  \
            (OUVERT, uint32_t, ATableauPartiesDeClasse),                                           \
            (ENTREE, bool, AForcerSuppressionSubstituts),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceGestionParties, IInterface, "{B83F1D6A-2E47-4C09-A5B1-6D9E04C7F238}",
                      TAV_METHODES_IServiceGestionParties)

// The checks the program's own code asks before it links parts or puts a pupil into two:
// each answers and keeps no change (but VerifierLienPartiesEntreDates). In process only.
struct IServiceIntegriteGestionParties : IInterface {
    TAV_GUID("{3E6A92C1-7B08-4D5F-9C24-A1F83E6D0B57}")
    // Year-wide, stopping at the first obstacle; ACoursNormauxSimultanes receives the courses
    // of a simultaneous-course refusal.
    virtual TypeMotifsRefusLien TesterLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                  TCardinalDynArray &AGroupesGenants,
                                                  TCardinalDynArray &ACoursNormauxCommuns,
                                                  TCardinalDynArray &ACoursNormauxSimultanes) = 0;
    // Year-wide, every course explored first.
    virtual TypeMotifsRefusLien TesterLienPartiesComplet(uint32_t ANumeroPartie1,
                                                         uint32_t ANumeroPartie2) = 0;
    // The year-wide check restricted to the days before ADate raises nothing.
    virtual bool PeutLierLesPartiesAvantDate(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                             TDateTime ADate) = 0;
    virtual TypeMotifsRefusLien TesterLienPartiesEntreDates(uint32_t ANumeroPartie1,
                                                            uint32_t ANumeroPartie2,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin) = 0;
    // On a substitute conflict, also the days on which the substitutes in the way are held,
    // merged.
    virtual TypeMotifsRefusLien
    TesterLienPartiesEntreDatesDetail(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                      TDateTime ADateDebut, TDateTime ADateFin,
                                      TIntervalDatetimeDynArray &APeriodesSubstituts) = 0;
    // Raises the first obstacle; forced, the substitutes in the way lose the weeks, and that
    // change is kept.
    virtual void VerifierLienPartiesEntreDates(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                               TDateTime ADateDebut, TDateTime ADateFin,
                                               bool AForcerSuppressionSubstituts) = 0;
    // The other parts of the class that cannot be linked with the part over the period for a
    // cause outside AMotifsIgnores; ascending.
    virtual TCardinalDynArray
    PartiesIncompatiblesEntreDates(uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
                                   TypeMotifsRefusLien AMotifsIgnores) = 0;
    virtual TTypeInfosErreurRetablissementLiensDefautArray
    ErreursLiensParDefautDeLaPartie(uint32_t ANumeroPartie) = 0;
    // Nil dictionary: "Dictionnaire d'erreurs non instancié". True when no part has errors.
    virtual bool
    TesterLiensParDefautDesParties(std::span<const uint32_t> ATableauPartiesDeClasse,
                                   TDictionnaireErreursLiensDefaut *ADictionnaireErreurs) = 0;

protected:
    ~IServiceIntegriteGestionParties() = default;
};
