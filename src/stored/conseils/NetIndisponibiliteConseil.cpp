#include "stored/conseils/NetIndisponibiliteConseil.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/ConseilDeClasse.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil>
    TDescriptionNetIndisponibiliteConseil::References[1] = {
        {&TypeIndisponibiliteConseil::NumeroConseil, &TypeNetIndisponibiliteConseil::IdentConseil,
         TableVuz<&TBaseViVur::XiConseilDeClasse>, true}};

TNetXi *TInstanciateurIndisponibiliteConseil::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetIndisponibiliteConseil>(), TXiIndisponibiliteConseil::ClassType(),
        QStringLiteral("INDISPONIBILITECONSEIL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
