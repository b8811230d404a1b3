#pragma once

#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/socle/ServiceDizudo.h"

#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The trials of the component changes for the windows: each runs in a transaction it always
// rolls back and answers with refusal bits, never with an exception. In process only.
// TesterAjoutComposante: bit 0 already in the group, 1 a member in it, 2 variable-size
// state, 3 normal courses, 4 history courses, 5 substitutes, 6 copy of the group, 7 any
// other exception. TesterSuppressionComposante: bit 0 marks, bit 1 evaluations, bit 2
// internships (never set: they do not refuse), bit 3 any other exception.
// TesterSuperpositionGroupes: the dated link check between the class's part of each group
// (a placeholder part made for a group without one), its refusal kinds 0 to 5 and 7 to 9
// keeping their bits; bit 11 alone when a group has two parts of the class or more, bit 12
// for a number 0 or any other refusal.
#define TAV_METHODES_IServiceIntegriteGestionGroupe(METHODE)                                       \
    METHODE(uint16_t, TesterAjoutComposante, (CONST, TypeDateEffet, ADateEffetAjout),              \
            (CONST, TypeDateEffet, ADateEffetLiens),                                               \
            (ENTREE, TypeGenreRessource, AGenreComposante), (ENTREE, uint32_t, ANumeroComposante), \
            (ENTREE, uint32_t, ANumeroGroupe),                                                     \
            (SORTIE, TGenreRessourceEtNumeroDynArray, AMembresComposante))                         \
    METHODE(uint8_t, TesterSuppressionComposante, (CONST, TypeDateEffet, ADateEffetSuppression),   \
            (ENTREE, TypeGenreRessource, AGenreComposante), (ENTREE, uint32_t, ANumeroComposante), \
            (ENTREE, uint32_t, ANumeroGroupe), (SORTIE, TCardinalDynArray, AElevesAvecNotes),      \
            (SORTIE, TCardinalDynArray, AElevesAvecEvaluations),                                   \
            (SORTIE, TCardinalDynArray, AElevesAvecStages))                                        \
    METHODE(uint16_t, TesterSuperpositionGroupes, (ENTREE, uint32_t, ANumeroGroupe1),              \
            (ENTREE, uint32_t, ANumeroGroupe2), (ENTREE, uint32_t, ANumeroClasse),                 \
            (ENTREE, TDateTime, ADateDebut), (ENTREE, TDateTime, ADateFin))
TAV_INTERFACE_DECRITE(IServiceIntegriteGestionGroupe, IInterface,
                      "{3D8A61F4-0B27-4C95-A7E3-5F12B9C04D6E}",
                      TAV_METHODES_IServiceIntegriteGestionGroupe)

// What the removal of a component finds in its pupils' data.
struct TDonneesElevesComposante {
    bool Historique = false; // the group is copied to keep its past
    TCardinalDynArray AvecNotes, AvecEvaluations, AvecStages;
};

// The components of groups. A group's pupils are its components': a removal carries the
// change into the group's normal, substitute and history courses and its pupils' marks,
// evaluations and internships. When the group's past holds marks or evaluations of the
// component's pupils, the group keeps the old composition for the weeks before the date and
// a copy without the component replaces it from the date on.
class TServiceGestionGroupe : public TServiceDizudo,
                              public IServiceGestionGroupe,
                              public IServiceIntegriteGestionGroupe {
    TAV_INTERFACES(TServiceGestionGroupe, TServiceDizudo, IServiceGestionGroupe,
                   IServiceIntegriteGestionGroupe)
    TAV_CLASSE(TServiceGestionGroupe, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The base's locked weeks are lifted around the course changes and put back in every
    // case. A component not in the group raises EExceptionArticleInexistant.
    uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet &ADateEffetSuppression,
                                            uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                            TypeGenreRessource AGenreComposante,
                                            bool AConserverGroupeVideDansCours,
                                            bool AForcerSuppressionNotes,
                                            bool AForcerSuppressionEvaluations,
                                            bool AForcerSuppressionStages,
                                            bool AMiseAJourServices) override;
    // Over the whole year, refusals of the course service ignored as the caller always did.
    void
    SupprimerUneComposanteDuGroupe(uint32_t AGroupe, uint32_t AComposante,
                                   TypeGenreRessource AGenre, bool AConserverGroupeVideDansCours,
                                   bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations,
                                   bool AForcerSuppressionStages, bool AMiseAJourServices) override;

    uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet &ADateEffetAjout,
                                          const TypeDateEffet &ADateEffetLiens,
                                          uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                          TypeGenreRessource AGenreComposante,
                                          bool AAutoriserSuppressionSubstituts,
                                          bool AMiseAJourServices) override;
    // A component that misses some of the weeks refuses the addition.
    uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t ANumeroCours,
                                                             const TypeDomaine &ADomaine,
                                                             uint32_t ANumeroGroupe) override;

    uint16_t TesterAjoutComposante(const TypeDateEffet &ADateEffetAjout,
                                   const TypeDateEffet &ADateEffetLiens,
                                   TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante,
                                   uint32_t ANumeroGroupe,
                                   TGenreRessourceEtNumeroDynArray &AMembresComposante) override;
    // The placeholders' creation and the link check may raise, after the rollback.
    uint16_t TesterSuperpositionGroupes(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                        uint32_t ANumeroClasse, TDateTime ADateDebut,
                                        TDateTime ADateFin) override;
    uint8_t TesterSuppressionComposante(const TypeDateEffet &ADateEffetSuppression,
                                        TypeGenreRessource AGenreComposante,
                                        uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
                                        TCardinalDynArray &AElevesAvecNotes,
                                        TCardinalDynArray &AElevesAvecEvaluations,
                                        TCardinalDynArray &AElevesAvecStages) override;

    // The pupils' data of the component in the group from the date effect on: special marks
    // and results deleted, real ones deleted when forced and refused otherwise; in trial mode
    // collected, the first kind found (marks before evaluations) then raised. Internships of
    // the group's sessions stay open to a pupil who leaves through the component's class.
    void VerifierDonneesEleves(const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                               uint32_t AComposante, TypeGenreRessource AGenre, bool AForcerNotes,
                               bool AForcerEvaluations, bool AForcerStages, bool AEssai,
                               TDonneesElevesComposante &ADonnees);

protected:
    void DefinirProxies() override;

private:
    // Steps of the removal over the courses; false when the course service refused.
    bool RetirerDesCours(const TypeDateEffet &ADateEffet, uint32_t AGroupe, uint32_t ACopie,
                         uint32_t AComposante, TypeGenreRessource AGenre, bool AHistorique,
                         bool AVide);
};
