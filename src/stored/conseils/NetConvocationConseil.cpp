#include "stored/conseils/NetConvocationConseil.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"

#include "data/net/NetBase.h"

TXiClientServeur_ *TNetConvocationConseil::TableConvoque(uint8_t AGenre) const {
    TBaseViVur *b = BaseViVur();
    if (!b) return nullptr;
    switch (AGenre) {
    case GCC_President:
    case GCC_AutrePersonnel: return b->XiPersonnel;
    case GCC_Eleve: return b->XiEleve;
    case GCC_Responsable: return b->XiResponsable;
    default: return nullptr;
    }
}

void TNetConvocationConseil::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetConvocationConseil &ANet,
                                                TypeConvocationConseil &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroConseil = TraduireIdentEnNumero(b ? b->XiConseilDeClasse : nullptr,
                                                   ANet.IdentConseil, true, this, AErreurs);
    AArticle.GenreConvoque = ANet.GenreConvoque;
    AArticle.NumeroConvoque = 0;
    if (TXiClientServeur_ *t = TableConvoque(uint8_t(ANet.GenreConvoque)))
        AArticle.NumeroConvoque =
            TraduireIdentEnNumero(t, ANet.IdentConvoque, true, this, AErreurs);
    AArticle.EstObligatoire = ANet.EstObligatoire;
}

void TNetConvocationConseil::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeConvocationConseil &AArticle,
                                              TypeNetConvocationConseil &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentConseil = TraduireNumeroEnIdent(b ? b->XiConseilDeClasse : nullptr,
                                              AArticle.NumeroConseil, true, this, AErreurs);
    ANet.GenreConvoque = AArticle.GenreConvoque;
    ANet.IdentConvoque = 0;
    if (TXiClientServeur_ *t = TableConvoque(uint8_t(AArticle.GenreConvoque)))
        ANet.IdentConvoque =
            TraduireNumeroEnIdent(t, AArticle.NumeroConvoque, true, this, AErreurs);
    ANet.EstObligatoire = AArticle.EstObligatoire;
}

TNetXi *TInstanciateurConvocationConseil::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetConvocationConseil>(), TXiConvocationConseil::ClassType(),
        QStringLiteral("CONVOCATIONCONSEIL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
