#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreFamille.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The user's families of resources and the genres of resources each applies to. EnleverGenre
// never takes the last genre away (it then changes nothing); ModifierGenres refuses to take
// away a genre that memberships still use, or to leave the family without any
// (TResultatBaseModificationElementImpossible, "Modification impossible"). The deletion takes
// the family's sub-families and memberships with it, in one transaction; the array deletion
// opens no transaction and counts no success.
#define TAV_METHODES_IServiceFamille(METHODE)                                                      \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, TypeGenresFamille, AGenresFamille),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, AjouterGenre, (ENTREE, uint32_t, ANumeroFamille),                                \
            (CONST, TypeGenreFamille, AGenreFamille))                                              \
    METHODE(void, EnleverGenre, (ENTREE, uint32_t, ANumeroFamille),                                \
            (CONST, TypeGenreFamille, AGenreFamille))                                              \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroFamille), (CONST, QString, ANom))         \
    METHODE(TPtr<IResultat>, ModifierGenres, (ENTREE, uint32_t, ANumeroFamille),                   \
            (CONST, TypeGenresFamille, AGenresAjoutes),                                            \
            (CONST, TypeGenresFamille, AGenresSoustraits),                                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierGenresTableau, (OUVERT, uint32_t, ATableauFamilles),          \
            (CONST, TypeGenresFamille, AGenresAjoutes),                                            \
            (CONST, TypeGenresFamille, AGenresSoustraits),                                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroFamille))                                   \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauFamilles),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceFamille, IInterface, "{19C4F7A2-8E35-4D60-B1A9-6F2E0D83C7B4}",
                      TAV_METHODES_IServiceFamille)

class TServiceFamille : public TServiceDizudo, public IServiceFamille {
    TAV_INTERFACES(TServiceFamille, TServiceDizudo, IServiceFamille)
    TAV_CLASSE(TServiceFamille, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(const QString &ANom, TypeGenresFamille AGenresFamille,
               uint32_t &ANumeroCree) override;
    void AjouterGenre(uint32_t ANumeroFamille, const TypeGenreFamille &AGenreFamille) override;
    void EnleverGenre(uint32_t ANumeroFamille, const TypeGenreFamille &AGenreFamille) override;
    void ModifierNom(uint32_t ANumeroFamille, const QString &ANom) override;
    // In one transaction for every option; the genres are tested as they were read first, the
    // additions first, and the first refusal ends both.
    TPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamille &AGenresAjoutes,
                                   const TypeGenresFamille &AGenresSoustraits,
                                   TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles,
                                          const TypeGenresFamille &AGenresAjoutes,
                                          const TypeGenresFamille &AGenresSoustraits,
                                          TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroFamille) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFamilles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
