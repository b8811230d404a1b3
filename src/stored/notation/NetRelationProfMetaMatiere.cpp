/*
 * Maps a teacher's reference figures for a subject group at a level, in two stored layouts, and
 * creates their table. One template supplies the three references of both layouts. What differs is
 * the value copy: direct for the current layout, through conversions from 32-bit packed forms for
 * bases below 26.
 */
#include "stored/notation/NetRelationProfMetaMatiere.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

namespace {
// Relies on the identifier fields having the same names in both records; renaming one in a single
// struct stops the other instantiation from compiling. All three links end in true, so none is
// optional.
template <class TNet>
constexpr TReferenceVuz<TypeRelationProfMetaMatiere, TNet> ReferencesProfMetaMatiere[3] = {
    {&TypeRelationProfMetaMatiere::NumeroProfesseur, &TNet::IdentProfesseur,
     &TableVuz<&TBaseViVur::XiProfesseur>, true},
    {&TypeRelationProfMetaMatiere::NumeroMetaMatiere, &TNet::IdentMetaMatiere,
     &TableVuz<&TBaseViVur::XiMetaMatiere>, true},
    {&TypeRelationProfMetaMatiere::NumeroNiveau, &TNet::IdentNiveau,
     &TableVuz<&TBaseViVur::XiNiveau>, true}};
} // namespace

const TReferenceVuz<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiere>
    TDescriptionNetRelationProfMetaMatiere::References[3] = {
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiere>[0],
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiere>[1],
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiere>[2]};
const TReferenceVuz<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiereAvant26_0_0>
    TDescriptionNetRelationProfMetaMatiereAvant26_0_0::References[3] = {
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiereAvant26_0_0>[0],
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiereAvant26_0_0>[1],
        ReferencesProfMetaMatiere<TypeNetRelationProfMetaMatiereAvant26_0_0>[2]};

// The three marks share one conversion and the coefficient has its own. These are the Long
// variants, for 32-bit fields; the 16-bit values of the service settings use NoteDeNoteV1 and
// CoefficientDeCoefficientV1 instead.
void TDescriptionNetRelationProfMetaMatiereAvant26_0_0::CopierValeurs(
    const TypeNetRelationProfMetaMatiereAvant26_0_0 &ADe, TypeRelationProfMetaMatiere &AVers) {
    AVers.Moyennes = NoteDeLongNoteV1(ADe.Moyennes);
    AVers.EcartsSup = NoteDeLongNoteV1(ADe.EcartsSup);
    AVers.EcartsInf = NoteDeLongNoteV1(ADe.EcartsInf);
    AVers.Coefficients = CoefficientDeLongCoefficientV1(ADe.Coefficients);
}

TNetXi *TInstanciateurRelationProfMetaMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    // A base at 25 is read with the packed layout, one at 26 with the current one. The product
    // minimum concerns PKV_DIZUDO and PKV_TAV, both at 20.0.0.0.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationProfMetaMatiereAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationProfMetaMatiere>()),
        TXiRelationProfMetaMatiere::ClassType(), QStringLiteral("RELATIONPROFMETAMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
