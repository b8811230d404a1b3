#include "stored/notation/NetAppreciation.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeAppreciation, TypeNetAppreciation>
    TDescriptionNetAppreciation::References[4] = {
        {&TypeAppreciation::NumeroEleve, &TypeNetAppreciation::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, false},
        {&TypeAppreciation::NumeroClasse, &TypeNetAppreciation::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeAppreciation::NumeroService, &TypeNetAppreciation::IdentService,
         &TableVuz<&TBaseViVur::XiService>, false},
        {&TypeAppreciation::NumeroPeriodeNotation, &TypeNetAppreciation::IdentPeriode,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, false}};

// A stored evolution beyond the known ones is read as none: the two bytes could hold any value.
void TDescriptionNetAppreciation::CopierValeurs(const TypeNetAppreciation &ADe,
                                                TypeAppreciation &AVers) {
    AVers.Rang = ADe.Rang;
    AVers.Intitule = ADe.Intitule;
    AVers.Evolution = ADe.Evolution <= uint16_t(TypeEvolution::Baisse)
                          ? TypeEvolution(ADe.Evolution)
                          : TypeEvolution::Vide;
}

void TDescriptionNetAppreciation::CopierValeurs(const TypeAppreciation &ADe,
                                                TypeNetAppreciation &AVers) {
    AVers.Rang = ADe.Rang;
    AVers.Intitule = ADe.Intitule;
    AVers.Evolution = uint16_t(ADe.Evolution);
}

TNetXi *TInstanciateurAppreciation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAppreciation>(), TXiAppreciation::ClassType(),
                               QStringLiteral("APPRECIATION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
