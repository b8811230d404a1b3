/*
 * Checks four small settings services: printing, labels, meetings and resources. Each test writes
 * through a service and reads the matching block directly, looking for the one rule that service
 * adds to a plain write: normalising a set of options, cutting a name, or choosing the block's
 * field from a kind. The last test uses the labels to check behaviour shared by plain operations,
 * namely no journal entry for an equal value and a return to the old state when the enclosing
 * transaction is cancelled.
 */
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresImpression.h"
#include "services/parametres/ServiceParametresLibelle.h"
#include "services/parametres/ServiceParametresRencontres.h"
#include "services/parametres/ServiceParametresRessources.h"
#include "services/socle/ServiceBase.h"

#include "school/parametres/ParametresImpression.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresRencontres.h"
#include "school/parametres/ParametresRessources.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Builds an option set from a list, so that the cases below can be written on one line. An empty
// list gives an empty set.
TypeOptionsImpressionService Options(std::initializer_list<TypeOptionImpressionService> AOptions) {
    TypeOptionsImpressionService r;
    for (const TypeOptionImpressionService o : AOptions) r.Inclure(o);
    return r;
}

TEST(OptionsImpressionService, ToutEtAuMoinsUneSExcluent) {
    // OIS_Tout and the "at least one" options exclude each other, and OIS_Tout wins when both are
    // given. It is also added when neither is present, so an empty set becomes OIS_Tout alone. The
    // remaining options, such as OIS_MasquerAnnotation, are kept in every case and do not count as
    // a choice between the two.
    const struct {
        TypeOptionsImpressionService Donnees, Attendues;
    } cas[] = {
        {Options({}), Options({OIS_Tout})},
        {Options({OIS_Tout, OIS_AuMoinsUneNote, OIS_MasquerAnnotation}),
         Options({OIS_Tout, OIS_MasquerAnnotation})},
        {Options({OIS_AuMoinsUneNote}), Options({OIS_AuMoinsUneNote})},
        {Options({OIS_Tout, OIS_AuMoinsUneAnnoNonRendu, OIS_AvecServicesCoeffNul}),
         Options({OIS_Tout, OIS_AvecServicesCoeffNul})},
        {Options({OIS_AvecServicesCoeffNul, OIS_MasquerAnnotation}),
         Options({OIS_Tout, OIS_AvecServicesCoeffNul, OIS_MasquerAnnotation})},
        {Options({OIS_Tout}), Options({OIS_Tout})},
    };
    for (const auto &c : cas) EXPECT_EQ(OptionsNormalisees(c.Donnees), c.Attendues);
}

TEST_F(TEssaiParametres, OptionsDImpressionSelonLeDocument) {
    TParametresImpression &bloc = *Base->ParametresImpression;
    const auto service = Service<IServiceParametresImpression>();
    // Read before the first call, to show that a change made for the bulletin does not reach the
    // releve, although both hold options for the same kind of service.
    const TypeOptionsImpressionService releve =
        bloc.GetOptionsImpressionServiceReleve(TypeGenreImpressionService::SousService);
    // The empty set checks that the service normalises before storing: the block must receive
    // OIS_Tout.
    service->ModifierOptionsImpressionService(GI_Bulletin, TypeGenreImpressionService::SousService,
                                              Options({}));
    EXPECT_EQ(bloc.GetOptionsImpressionServiceBulletin(TypeGenreImpressionService::SousService),
              Options({OIS_Tout}));
    EXPECT_EQ(bloc.GetOptionsImpressionServiceReleve(TypeGenreImpressionService::SousService),
              releve);
    // The releve gets a set that is already normalised and so must be stored as given.
    service->ModifierOptionsImpressionService(GI_Releve, TypeGenreImpressionService::Service,
                                              Options({OIS_AuMoinsUneAppreciation}));
    EXPECT_EQ(bloc.GetOptionsImpressionServiceReleve(TypeGenreImpressionService::Service),
              Options({OIS_AuMoinsUneAppreciation}));
}

TEST_F(TEssaiParametres, NomDePartitionCoupeAVingtCaracteres) {
    TParametresRessources &bloc = *Base->ParametresRessources;
    const auto service = Service<IServiceParametresRessources>();
    // The name has 25 characters. The first 20 end in the middle of the last word, after "élèv":
    // the cut counts characters, not words or encoded bytes.
    service->ModifierNomPartitionPredefini(u"Répartition des élèvesXYZ"_s,
                                           TypeNomPartitionPredefini(1));
    EXPECT_EQ(bloc.GetNomPartitionPredefini(TypeNomPartitionPredefini(1)),
              u"Répartition des élèv"_s);
    EXPECT_EQ(bloc.GetNomPartitionPredefini(TypeNomPartitionPredefini(1)).size(), 20);
    // Part names are not cut.
    const QString long25 = u"abcdefghijklmnopqrstuvwxy"_s;
    service->ModifierNomPartiePredefini(long25, TypeNomPartiePredefini(2));
    EXPECT_EQ(bloc.GetNomPartiePredefini(TypeNomPartiePredefini(2)), long25);
}

TEST_F(TEssaiParametres, PasDeRencontreParGenre) {
    TParametresRencontres &bloc = *Base->ParametresRencontres;
    const auto service = Service<IServiceParametresRencontres>();
    // Both kinds are first set to false, so the result does not depend on their defaults. Only the
    // teachers' value is then set to true, and the parents' must stay false.
    service->ModifierAutoriserPasDeRencontre(TypeParametresRencontre::Parent, false);
    service->ModifierAutoriserPasDeRencontre(TypeParametresRencontre::Professeur, false);
    service->ModifierAutoriserPasDeRencontre(TypeParametresRencontre::Professeur, true);
    EXPECT_TRUE(bloc.GetAutoriserPasDeRencontreProf());
    EXPECT_FALSE(bloc.GetAutoriserPasDeRencontreParent());
    // Here the parents' legend is written, and the teachers' legend for the same wish must not
    // take the text.
    service->ModifierLegendePourVoeu(TypeParametresRencontre::Parent, Souhaite, u"Souhaité"_s);
    EXPECT_EQ(bloc.GetLegendesParent(Souhaite), u"Souhaité"_s);
    EXPECT_NE(bloc.GetLegendesProf(Souhaite), u"Souhaité"_s);
}

// A plain operation: the value already stored journals nothing; a change rolled back with
// its enclosing transaction leaves the block as it was.
TEST_F(TEssaiParametres, ValeurEgaleSansJournalEtRetourArriere) {
    TParametresLibelle &bloc = *Base->ParametresLibelle;
    Journaliser(bloc);
    const auto service = Service<IServiceParametresLibelle>();
    service->ModifierLibelleSemaineA(u"Semaine paire"_s);
    // The first write must have left at least one entry; without that check, an unattached journal
    // would make the equality below pass for nothing.
    const qsizetype dits = Journal->FChangements.size();
    EXPECT_GT(dits, 0);
    service->ModifierLibelleSemaineA(u"Semaine paire"_s);
    EXPECT_EQ(Journal->FChangements.size(), dits);

    // Taken after the first label was stored, so the state to return to is "Semaine paire" and not
    // the block's default.
    const TInstantaneBase avant = Instantane();
    {
        TGardeTransaction transaction(*Base);
        service->ModifierLibelleSemaineA(u"Q1"_s);
        service->ModifierLibelleSemaineB(u"Q2"_s);
        // Inside the transaction the new value can already be read, which shows that the
        // cancellation has something to undo.
        EXPECT_EQ(bloc.GetLibelleSemaineA(), u"Q1"_s);
        transaction.Annuler();
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(bloc.GetLibelleSemaineA(), u"Semaine paire"_s);
}

} // namespace
