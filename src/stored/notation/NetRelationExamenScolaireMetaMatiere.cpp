/*
 * Translates the tests of an exam between their school record and two stored layouts, and fills
 * the table with the tests of the national diploma. Instancier creates the net table with the
 * class that suits the base version, then attaches to it the handler for initial rows. When run,
 * that handler goes through the national definitions, finds the exam and the group of subjects for
 * each test, and creates or updates the row that links them. It works on school records, so it
 * does not depend on the stored layout.
 */
#include "stored/notation/NetRelationExamenScolaireMetaMatiere.h"

#include "school/cours/MetaMatiere.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/etablissement/ExamenScolaire.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/cours/MetaMatiere.h"
#include "school/etablissement/ExamenScolaire.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationExamenScolaireMetaMatiere, TypeNetRelationExamenScolaireMetaMatiere>
    TDescriptionNetRelationExamenScolaireMetaMatiere::References[2] = {
        {&TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire,
         &TypeNetRelationExamenScolaireMetaMatiere::IdentExamenScolaire,
         &TableVuz<&TBaseViVur::XiExamenScolaire>, true},
        {&TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere,
         &TypeNetRelationExamenScolaireMetaMatiere::IdentMetaMatiere,
         &TableVuz<&TBaseViVur::XiMetaMatiere>, true}};
// The pairs match those above, but point into the older struct, which needs its own list.
const TReferenceVuz<TypeRelationExamenScolaireMetaMatiere,
                    TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0>
    TDescriptionNetRelationExamenScolaireMetaMatiereAvant26_0_0::References[2] = {
        {&TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire,
         &TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0::IdentExamenScolaire,
         &TableVuz<&TBaseViVur::XiExamenScolaire>, true},
        {&TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere,
         &TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0::IdentMetaMatiere,
         &TableVuz<&TBaseViVur::XiMetaMatiere>, true}};
void TDescriptionNetRelationExamenScolaireMetaMatiereAvant26_0_0::CopierValeurs(
    const TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0 &ADe,
    TypeRelationExamenScolaireMetaMatiere &AVers) {
    AVers.Ordre = ADe.Ordre;
    AVers.CodeEpreuve = ADe.CodeEpreuve;
    AVers.Facultatif = ADe.Facultatif;
    AVers.NonCalculee = ADe.NonCalculee;
    // The one value that is not simply assigned: the 16-bit packed form is turned into the
    // coefficient type of the school record.
    AVers.Coefficient = CoefficientDeCoefficientV1(ADe.Coefficient);
}

namespace {

// The group-of-subjects origin of the k-th entry of the national definitions: the origins in
// order, but for the two technology entries, whose origins are the other way round.
TypeOrigineCreationMetaMatiere OrigineDEpreuve(int AEntree) {
    // Both exceptions must be tested before the general rule, which would give each of them the
    // other's origin.
    if (AEntree == SPA_Techno_Agri_Tert) return OCMM_Pre_SectTechnAgricTert;
    if (AEntree == SP_Sciences_Technologie) return OCMM_Pre_SciencesTechnologie;
    // Entries count from 0 and origins from 1, so entry 0 gives the origin of value 1.
    return TypeOrigineCreationMetaMatiere(AEntree + 1);
}

} // namespace

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // The three tables are dereferenced below, so one missing table ends the run before any row is
    // touched.
    if (AVerificationSeule || !b || !b->XiRelationExamenScolaireMetaMatiere ||
        !b->XiExamenScolaire || !b->XiMetaMatiere)
        return;
    TXiRelationExamenScolaireMetaMatiere &relations = *b->XiRelationExamenScolaireMetaMatiere;
    const TypeTableauEpreuveBrevet epreuves =
        TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets();
    // The series number serves twice, as the second index into the definitions and, by cast, as
    // the origin of the exam; the two numberings must stay aligned.
    for (int entree = 0; entree < NombreMetaMatieresBrevet; ++entree)
        for (int serie = OCES_Pre_SerieGenerale; serie < NombreSeriesBrevet; ++serie) {
            const TypeDonneesEpreuve &e = epreuves[size_t(entree)][size_t(serie)];
            const uint32_t examen =
                b->XiExamenScolaire->NumeroExamenDOrigine(TypeOrigineCreationExamenScolaire(serie));
            const uint32_t groupe =
                b->XiMetaMatiere->NumeroDeOrigineCreation(OrigineDEpreuve(entree));
            // An empty code means that this series has no such test. Only this entry and series
            // pair is passed over.
            if (!examen || !groupe || e.Code.isEmpty()) continue;
            Essayer([&]() -> uint32_t {
                TypeRelationExamenScolaireMetaMatiere r{};
                // The exam and group pair identifies the row: a number of 0 means there is none
                // yet, and r then stays zero-initialised for the creation.
                const uint32_t n = relations.RelationDeExamenEtMetaMatiere(examen, groupe);
                if (n) relations.LireExistant(n, r);
                // Taken after the read and before the assignments; anywhere else, the comparison
                // below would not be against the stored values.
                const TypeRelationExamenScolaireMetaMatiere avant = r;
                r.NumeroExamenScolaire = examen;
                r.NumeroMetaMatiere = groupe;
                r.Ordre = e.Ordre;
                r.CodeEpreuve = e.Code;
                r.Coefficient = e.Coefficient;
                r.NonCalculee = e.NonCalculee;
                // A test that is not optional itself but belongs to the common core is still
                // stored as optional: false || true gives true.
                r.Facultatif = e.Facultatif || e.DansSocle;
                if (!n) return relations.Creer(r);
                // Exam and group are left out, since the row was found by them. If the stored rank
                // is 3 and the national one 4, the row is rewritten once; on the next run all five
                // values agree and nothing is written.
                if (r.Ordre != avant.Ordre || r.CodeEpreuve != avant.CodeEpreuve ||
                    !(r.Coefficient == avant.Coefficient) || r.NonCalculee != avant.NonCalculee ||
                    r.Facultatif != avant.Facultatif)
                    relations.Modifier(n, r);
                return n;
            });
        }
}

TNetXi *TInstanciateurRelationExamenScolaireMetaMatiere::Instancier(TNetBase &ABase,
                                                                    uint32_t ATaille,
                                                                    uint8_t AOption) {
    // The table is kept in a variable because the handler has to be declared on it before it is
    // returned. Version 25 gets the older class, 26 the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationExamenScolaireMetaMatiereAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationExamenScolaireMetaMatiere>()),
        TXiRelationExamenScolaireMetaMatiere::ClassType(),
        QStringLiteral("RELATIONEXAMENSCOLAIREMETAMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // The handler is registered under the same school class and table name as the table itself,
    // whichever layout was chosen.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationExamenScolaireMetaMatiere::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere>(
            ABase.BaseXi(), QStringLiteral("RELATIONEXAMENSCOLAIREMETAMATIERE")));
    return net;
}
