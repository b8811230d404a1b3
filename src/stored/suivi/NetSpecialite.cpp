#include "stored/suivi/NetSpecialite.h"

#include "stored/socle/ChoixForme.h"

#include "school/suivi/Orientation.h"
#include "school/suivi/SecteurDActivite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeSpecialite, TypeNetSpecialite> TDescriptionNetSpecialite::References[2] = {
    {&TypeSpecialite::NumeroOrientation, &TypeNetSpecialite::IdentOrientation,
     TableVuz<&TBaseViVur::XiOrientation>, true},
    {&TypeSpecialite::NumeroSecteurDActivite, &TypeNetSpecialite::IdentSecteurDActivite,
     TableVuz<&TBaseViVur::XiSecteurDActivite>, false}};

TNetXi *TInstanciateurSpecialite::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetSpecialite>(), TXiSpecialite::ClassType(),
                               QStringLiteral("SPECIALITE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
