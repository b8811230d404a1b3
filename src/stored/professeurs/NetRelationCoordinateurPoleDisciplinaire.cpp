#include "stored/professeurs/NetRelationCoordinateurPoleDisciplinaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationCoordinateurPoleDisciplinaire,
                    TypeNetRelationCoordinateurPoleDisciplinaire>
    TDescriptionNetRelationCoordinateurPoleDisciplinaire::References[2] = {
        {&TypeRelationCoordinateurPoleDisciplinaire::NumeroPoleDisciplinaire,
         &TypeNetRelationCoordinateurPoleDisciplinaire::IdentPoleDisciplinaire,
         &TableVuz<&TBaseViVur::XiPoleDisciplinaire>, true},
        {&TypeRelationCoordinateurPoleDisciplinaire::NumeroCoordinateur,
         &TypeNetRelationCoordinateurPoleDisciplinaire::IdentCoordinateur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurRelationCoordinateurPoleDisciplinaire::Instancier(TNetBase &ABase,
                                                                        uint32_t ATaille,
                                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationCoordinateurPoleDisciplinaire>(),
        TXiRelationCoordinateurPoleDisciplinaire::ClassType(),
        QStringLiteral("RELATIONCOORDINATEURPOLEDISCIPLINAIRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
