#include "stored/professeurs/NetRelationProfPoleDisciplinaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfPoleDisciplinaire, TypeNetRelationProfPoleDisciplinaire>
    TDescriptionNetRelationProfPoleDisciplinaire::References[2] = {
        {&TypeRelationProfPoleDisciplinaire::NumeroProf,
         &TypeNetRelationProfPoleDisciplinaire::IdentProf, &TableVuz<&TBaseViVur::XiProfesseur>,
         true},
        {&TypeRelationProfPoleDisciplinaire::NumeroPole,
         &TypeNetRelationProfPoleDisciplinaire::IdentPole,
         &TableVuz<&TBaseViVur::XiPoleDisciplinaire>, true}};

TNetXi *TInstanciateurRelationProfPoleDisciplinaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfPoleDisciplinaire>(),
        TXiRelationProfPoleDisciplinaire::ClassType(),
        QStringLiteral("RELATIONPROFPOLEDISCIPLINAIRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
