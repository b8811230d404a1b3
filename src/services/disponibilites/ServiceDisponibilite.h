#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include "school/occupation/Disponibilite.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>

// The only writer of the availability rows. The setting operations keep, for one resource
// and one kind, runs that never overlap and touching runs with different weeks; a hard
// unavailability excludes every other kind at its places, a soft one a wish, and the two
// priorities exclude each other. The plain writes (Creer, CreerSurModele, ModifierPlaces,
// ModifierDomaine) write what they are given.
class TServiceDisponibilite : public TServiceDizudo, public IServiceDisponibilite {
    TAV_INTERFACES(TServiceDisponibilite, TServiceDizudo, IServiceDisponibilite)
    TAV_CLASSE(TServiceDisponibilite, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeDisponibilite &ADisponibilite, uint32_t &ANumeroCree) override;
    void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
               TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin,
               const TypeDomaine &ADomaineDisponibilite, uint32_t &ANumeroCree) override;
    void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    TPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t> ATableauDisponibilites,
                                          uint32_t APlaceDebut, uint32_t APlaceFin,
                                          TypeOptionOperationTableau AOption) override;
    // An empty domain deletes the row; the row's own domain writes nothing.
    void ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine &ADomaine) override;
    // The copies sit beside the destination's rows, unmerged.
    TPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                  uint32_t ANumeroArticleDest,
                                  TypeOptionOperationTableau AOption) override;
    // Teachers, classes and rooms only; any other kind changes nothing.
    void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
    // Teachers and classes only, every row the standard's: EArgumentInvalide otherwise,
    // before any change.
    void AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                  std::span<const TypeDisponibilite> ATableauArticles) override;
    void EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                              TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                              const TypeDomaine &ADomaine) override;
    void AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                              TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                              const TypeDomaine &ADomaine) override;
    // Frequency domains come as three: the year, week A, week B.
    void MAJDisposRessourcesSurChangementAnneeScolaire(
        bool AConserverPeriodes, std::span<const TypeDomaine> ADomaineReference,
        const TypeDomaine &AAncienDomaineCalcul, int32_t ADernierCycle, int32_t AAncienDernierCycle,
        std::span<const TypeDomaine> ADomaineFrequences) override;
    void MAJDisposRessourcesSurModifAnneeScolaireEnCours(
        int32_t ADecalage, const TypeDomaine &ANouveauCyclesFeries,
        std::span<const TypeDomaine> AAncienDomainesFrequences) override;
    void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                           bool AOnDeplaceVersLaDroite,
                                                           uint32_t ACycleDepart,
                                                           uint32_t AOffset) override;
    void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
        std::span<const TypeDomaine> AAncienDomainesFrequences,
        std::span<const TypeDomaine> ANouveauDomainesFrequences) override;
    void Supprimer(uint32_t ANumeroDisponibilite) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisponibilites,
                                     TypeOptionOperationTableau AOption) override;
    // No transaction of its own: the caller deletes the period afterwards.
    TPtr<IResultat> SupprimerAvantSuppressionPeriode(uint32_t ANumeroCalendrier) override;
    void AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo AGenreArticle,
                                          uint32_t ANumeroArticle,
                                          TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                          uint32_t AFin, const TypeDomaine &ADomaine,
                                          bool ASelonTavActualisee) override;

    // Deletes every row of the resource and rebuilds them from its computed grid over the
    // union of the reference domains (all but the first when there are several) within
    // ADomaineRestriction. Nothing for a resource whose rows another carries.
    void RecalculerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                             std::span<const TypeDomaine> ADomainesReference,
                             std::span<const TypeDomaine> ADomainesFrequences,
                             TypeDomaine ADomaineRestriction);

protected:
    void DefinirProxies() override;

private:
    void PoserDisponibilite(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                            TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                            TypeDomaine ADomaine);
    // One row of the walks over the whole table: its new domain written, a vanished row
    // skipped, course rows left alone.
    template <class F> void MettreAJourDomaines(F ANouveauDomaine);
    // Deletes the rows as SupprimerTableau does with OOT_ContinuerSiErreur.
    TPtr<IResultat> SupprimerLignes(const TCardinalDynArray &ANumeros,
                                    TypeOptionOperationTableau AOption);
};
