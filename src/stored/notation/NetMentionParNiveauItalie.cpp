/*
 * Gives the three required references of a mention allowed at a level, for the current and the
 * older layout, and creates the table in the layout that suits the base's version.
 */
#include "stored/notation/NetMentionParNiveauItalie.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/Mention.h"

#include "data/net/NetBase.h"

// One definition serves both layouts because the identifiers have the same names in each.
template <class TNet>
const TReferenceVuz<TypeMentionParNiveauItalie, TNet>
    TDescriptionNetMentionParNiveauItalie<TNet>::References[3] = {
        {&TypeMentionParNiveauItalie::NumeroMention, &TNet::IdentMention,
         &TableVuz<&TBaseViVur::XiMention>, true},
        {&TypeMentionParNiveauItalie::NumeroNiveau, &TNet::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, true},
        {&TypeMentionParNiveauItalie::NumeroGenreEtablissement, &TNet::IdentGenreEtablissement,
         &TableVuz<&TBaseViVur::XiGenreEtablissement>, true}};

// The template's References table is defined in this .cpp, so each layout needs an instantiation
// here for other units to link against it.
template struct TDescriptionNetMentionParNiveauItalie<TypeNetMentionParNiveauItalie>;
template struct TDescriptionNetMentionParNiveauItalie<TypeNetMentionParNiveauItalieAvant26_0_0_1>;

TNetXi *TInstanciateurMentionParNiveauItalie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 1}, ClasseNetXi<TNetMentionParNiveauItalieAvant26_0_0_1>()}},
                     ClasseNetXi<TNetMentionParNiveauItalie>()),
        TXiMentionParNiveauItalie::ClassType(), QStringLiteral("MENTIONPARNIVEAUITALIE"),
        TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
