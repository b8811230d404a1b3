#include "services/familles/ServiceFamille.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/familles/ServiceSousFamille.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceFamille::DefinirProxies() {
    TXiClientServeur_ *familles = BaseViVur()->XiFamille;
    const auto info = InfoServiceInvocableAuto<IServiceFamille>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", familles);
    LierNumerosArticle(
        *info, {"AjouterGenre", "EnleverGenre", "ModifierNom", "ModifierGenres", "Supprimer"},
        "ANumeroFamille", familles);
    LierNumerosArticle(*info, {"ModifierGenresTableau", "SupprimerTableau"},
                       "ATableauFamilles.Elements", familles);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceFamille::Creer(const QString &ANom, TypeGenresFamille AGenresFamille,
                            uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiFamille->Creer(TypeFamille{0, ANom, AGenresFamille});
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, const TypeGenreFamille &AGenreFamille) {
    ModifierArticle(*BaseViVur()->XiFamille, ANumeroFamille,
                    [&](TypeFamille &F) { F.GenresFamille.Inclure(AGenreFamille); });
}

void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, const TypeGenreFamille &AGenreFamille) {
    TXiFamille &familles = *BaseViVur()->XiFamille;
    TypeFamille f = familles.GetExistant(ANumeroFamille);
    f.GenresFamille.Exclure(AGenreFamille);
    if (!f.GenresFamille.EstVide()) familles.Modifier(ANumeroFamille, f);
}

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const QString &ANom) {
    ModifierArticle(*BaseViVur()->XiFamille, ANumeroFamille, [&](TypeFamille &F) { F.Nom = ANom; });
}

TPtr<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille,
                                                const TypeGenresFamille &AGenresAjoutes,
                                                const TypeGenresFamille &AGenresSoustraits,
                                                TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const TypeGenresFamille lus = base.XiFamille->GetExistant(ANumeroFamille).GenresFamille;
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatSuppressionTableauPartielle(false);
    partiel->DefinirTable(base.XiFamille);
    try {
        for (int g = FAM_Aucun; g <= FAM_Materiel; ++g) {
            const auto genre = TypeGenreFamille(g);
            if (AGenresAjoutes.Contient(genre) && !lus.Contient(genre)) {
                AjouterGenre(ANumeroFamille, genre);
                partiel->AjouterSucces(1);
            }
        }
        for (int g = FAM_Aucun; g <= FAM_Materiel; ++g) {
            const auto genre = TypeGenreFamille(g);
            if (!AGenresSoustraits.Contient(genre) || !lus.Contient(genre)) continue;
            if (!base.XiRelationFamille->RelationsDeFamilleEtGenre(ANumeroFamille, genre).isEmpty())
                throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
            EnleverGenre(ANumeroFamille, genre);
            partiel->AjouterSucces(1);
        }
    } catch (const Exception &e) {
        if (e.EstGraveNePasIgnorer()) throw;
        partiel->EnregistrerException(e, ANumeroFamille, AOption);
    }
    TPtr<IResultat> resultat = partiel->ResultatFinal(AOption);
    // Only a family created without any genre can end here without one.
    if (base.XiFamille->GetExistant(ANumeroFamille).GenresFamille.EstVide())
        throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
    transaction.Valider();
    return resultat;
}

TPtr<IResultat> TServiceFamille::ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles,
                                                       const TypeGenresFamille &AGenresAjoutes,
                                                       const TypeGenresFamille &AGenresSoustraits,
                                                       TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    TPtr<IResultat> resultat = ParcourirTableau(
        [&](uint32_t ANumero) {
            const TPtr<IResultat> r =
                ModifierGenres(ANumero, AGenresAjoutes, AGenresSoustraits, AOption);
            // A family with a genre in error counts as failed.
            if (const auto partiel = Interroger<IResultatOperationTableau>(r);
                partiel && !partiel->NumerosEchecs().isEmpty())
                throw *r->CreerException();
        },
        ATableauFamilles, AOption, CreerResultatModificationTableauPartielle(false),
        base.XiFamille);
    transaction.Valider();
    return resultat;
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.XiFamille->VerifierExistence(ANumeroFamille);
    DonnerService<IServiceSousFamille>(base)->SupprimerTableau(
        base.XiSousFamille->SousFamillesDeFamille(ANumeroFamille), OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationFamille>(base)->SupprimerTableau(
        base.XiRelationFamille->RelationsDeFamille(ANumeroFamille), OOT_AnnulerSiErreur);
    base.XiFamille->Supprimer({ANumeroFamille});
    transaction.Valider();
}

TPtr<IResultat> TServiceFamille::SupprimerTableau(std::span<const uint32_t> ATableauFamilles,
                                                  TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauFamilles,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiFamille, false);
}
