/*
 * Converts the constraints between two subjects, optionally limited to a class, between their
 * stored rows and the articles in memory. Reading turns stored identifiers into table numbers and
 * writing does the reverse, with the same required and optional references both ways. Untranslated
 * references are reported through AErreurs, and the other fields are copied as they are.
 */
#include "stored/cours/NetContrainteMatiereClasse.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// The boolean given to each translation says whether the reference is required: false for the
// class, where 0 is a legitimate value, and true for both subjects.
void TNetContrainteMatiereClasse::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetContrainteMatiereClasse &ANet,
                                                     TypeContrainteMatiereClasse &AArticle,
                                                     uint8_t) {
    TBaseViVur *b = BaseViVur();
    // Without a school base the translations receive a null table rather than being skipped.
    TXiClientServeur_ *matieres = b ? b->XiMatiere : nullptr;
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroClasse =
        TraduireIdentEnNumero(b ? b->XiClasse : nullptr, ANet.IdentClasse, false, this, AErreurs);
    AArticle.NumeroMatiere1 =
        TraduireIdentEnNumero(matieres, ANet.IdentMatiere1, true, this, AErreurs);
    AArticle.NumeroMatiere2 =
        TraduireIdentEnNumero(matieres, ANet.IdentMatiere2, true, this, AErreurs);
    AArticle.Incompatibilite = ANet.Incompatibilite;
    AArticle.MaxHeures = ANet.MaxHeures;
    AArticle.GenreSuccessionImposee = ANet.GenreSuccessionImposee;
}

// Mirror of ConvertirDepuisNet: a field added to one has to be added to the other, or it is lost
// on a save and reload.
void TNetContrainteMatiereClasse::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                   const TypeContrainteMatiereClasse &AArticle,
                                                   TypeNetContrainteMatiereClasse &ANet, uint8_t,
                                                   uint32_t) {
    TBaseViVur *b = BaseViVur();
    TXiClientServeur_ *matieres = b ? b->XiMatiere : nullptr;
    ANet.Ident = AArticle.Ident;
    ANet.IdentClasse = TraduireNumeroEnIdent(b ? b->XiClasse : nullptr, AArticle.NumeroClasse,
                                             false, this, AErreurs);
    ANet.IdentMatiere1 =
        TraduireNumeroEnIdent(matieres, AArticle.NumeroMatiere1, true, this, AErreurs);
    ANet.IdentMatiere2 =
        TraduireNumeroEnIdent(matieres, AArticle.NumeroMatiere2, true, this, AErreurs);
    ANet.Incompatibilite = AArticle.Incompatibilite;
    ANet.MaxHeures = AArticle.MaxHeures;
    ANet.GenreSuccessionImposee = AArticle.GenreSuccessionImposee;
}

TNetXi *TInstanciateurContrainteMatiereClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    // Dizudo and Dorvane share the same lowest version, 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetContrainteMatiereClasse>(), TXiContrainteMatiereClasse::ClassType(),
        QStringLiteral("CONTRAINTEMATIERECLASSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
