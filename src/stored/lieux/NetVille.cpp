#include "stored/lieux/NetVille.h"

#include "stored/socle/ChoixForme.h"

#include "school/lieux/Departement.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeVille, TypeNetVille> TDescriptionNetVille::References[1] = {
    {&TypeVille::NumeroDepartement, &TypeNetVille::IdentDepartement,
     TableVuz<&TBaseViVur::XiDepartement>, false}};

TNetXi *TInstanciateurVille::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetVille>(), TXiVille::ClassType(), QStringLiteral("VILLE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
