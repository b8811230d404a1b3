/*
 * Holds ready-made comments by family and owner, and lists them for a family, a teacher or both.
 * The constructor sets how texts compare and then creates the indexes. The lists take their order
 * from the index they read, so choosing another index changes what the user of the list sees
 * first.
 */
#include "school/notation/AppreciationGenerique.h"

#include "data/tables/references/Referencement.h"
#include "school/notation/FamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeAppreciation = TypeAppreciationGenerique;

TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base(TXiFamilleGenerique &AFamilles,
                                                             TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiAppreciationGenerique"_s), FFamilles(AFamilles),
      FProfesseurs(AProfesseurs) {
    // Two texts differing by case only are two comments; the "^" key orders them together.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexFamilleProfesseurLibelle =
        CreerIndex(true, {u"NumeroFamilleGenerique"_s, u"NumeroProfesseur"_s, u"Libelle"_s});
    // Not unique, because texts differing by case alone are equal in this order.
    FIndexFamilleProfesseurLibelleSansCasse =
        CreerIndex(false, {u"NumeroFamilleGenerique"_s, u"NumeroProfesseur"_s, u"Libelle^"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // Each of the two proposed indexes begins with one of the two fields that
    // DeclarerReferencements links.
    Referencements().ProposerIndex(*FIndexFamilleProfesseurLibelle);
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiAppreciationGenerique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFamilleGenerique"_s}, &FFamilles, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
}

TCardinalDynArray TXiAppreciationGenerique::AppreciationsDeFamille(uint32_t AFamille) const {
    // Matches the family alone; the owner and text fields that follow in the index then order the
    // rows.
    return NumerosDeChamp(*FIndexFamilleProfesseurLibelleSansCasse,
                          &TypeAppreciation::NumeroFamilleGenerique, AFamille, 1);
}

TCardinalDynArray TXiAppreciationGenerique::AppreciationsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeAppreciation::NumeroProfesseur, AProfesseur);
}

TypeListeCardinal TXiAppreciationGenerique::AppreciationsDeFamillePourProfesseur(
    uint32_t AFamille, uint32_t AProfesseur, bool AAvecCommunes) const {
    // Compares family and owner only, so the text left empty in the key plays no part.
    const auto de = [this, AFamille](uint32_t AProprietaire) {
        TypeAppreciation cle{};
        cle.NumeroFamilleGenerique = AFamille;
        cle.NumeroProfesseur = AProprietaire;
        return FIndexFamilleProfesseurLibelle->NumerosDeCle(&cle, 2);
    };
    TypeListeCardinal r;
    for (const uint32_t n : de(AProfesseur)) r.Add(n);
    // The two lists are joined, not merged by text. If teacher 7 has rows 12 and 15 and the school
    // has row 3, the result is 12, 15, 3.
    if (AAvecCommunes)
        for (const uint32_t n : de(0)) r.Add(n);
    return r;
}
