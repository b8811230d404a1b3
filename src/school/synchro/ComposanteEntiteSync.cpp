/*
 * Keeps the links between synchronised entities and the business objects that make them up. One
 * index goes from an object to its components, the other from an entity to its components, and
 * each lookup reads one of them. The declarations require both ends of the link and forbid the
 * reserved objects.
 */
#include "school/synchro/ComposanteEntiteSync.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <utility>

using namespace Qt::StringLiterals;

TXiComposanteEntiteSync_Base::TXiComposanteEntiteSync_Base(
    TXiClasse &AClasses, TXiEleve &AEleves, TXiEntiteSync &AEntitesSync, TXiGroupe &AGroupes,
    TXiMatiere &AMatieres, TXiO365 &AO365, TXiPartieDeClasse &AParties, TXiPersonnel &APersonnels,
    TXiProfesseur &AProfesseurs, TXiSousFamille &ASousFamilles)
    : TXiClientServeur(u"TXiComposanteEntiteSync"_s), FClasses(AClasses), FEleves(AEleves),
      FEntitesSync(AEntitesSync), FGroupes(AGroupes), FMatieres(AMatieres), FO365(AO365),
      FParties(AParties), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FSousFamilles(ASousFamilles) {
    FIndexObjet = CreerIndex(false, {u"GenreObjetMetier"_s, u"NumeroObjetMetier"_s});
    FIndexEntite = CreerIndex(false, {u"NumeroEntiteSync"_s});
    for (auto *index : {FIndexObjet, FIndexEntite}) Referencements().ProposerIndex(*index);
}

void TXiComposanteEntiteSync_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntiteSync"_s}, &FEntitesSync, false);
    // NumeroObjetMetier has no fixed table: GenreObjetMetier selects it row by row, hence an
    // association by genre instead of a plain reference.
    DeclarerReferencementParGenre(InfoType<TypeGenreObjetMetier>(), false, {u"NumeroObjetMetier"_s},
                                  u"GenreObjetMetier"_s, false);
}

void TXiComposanteEntiteSync_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A number is forbidden only under its own genre: if the empty class were row 1, the pair
    // OM_Classe and 1 would be refused while OM_Eleve and 1 stayed allowed.
    const std::pair<TypeGenreObjetMetier, uint32_t> reserves[] = {
        {OM_Classe, FClasses.NumeroClasseVide()},
        {OM_PartieDivision, FParties.NumeroPartieParDefaut()},
        {OM_Groupe, FGroupes.NumeroGroupeVide()},
        {OM_Professeur, FProfesseurs.PremierProfesseurReserve()}};
    // A number of 0 names no reserved row, so there is nothing to forbid for that genre.
    for (const auto &[genre, numero] : reserves)
        if (numero != 0)
            DeclarerValeurInterditeParGenre(u"NumeroObjetMetier"_s, int32_t(genre), numero);
}

TCardinalDynArray
TXiComposanteEntiteSync::ComposantesDeObjetMetier(uint32_t ANumero,
                                                  TypeGenreObjetMetier AGenre) const {
    TypeComposanteEntiteSync cle{};
    cle.GenreObjetMetier = AGenre;
    cle.NumeroObjetMetier = ANumero;
    return FIndexObjet->NumerosDeCle(&cle);
}

TCardinalDynArray TXiComposanteEntiteSync::ComposantesDeEntiteSync(uint32_t AEntite) const {
    return NumerosDeChamp(*FIndexEntite, &TypeComposanteEntiteSync::NumeroEntiteSync, AEntite);
}
