/*
 * Checks the two services that write the automatic-task settings: the automatic timetable import,
 * and the exports to other systems. Many of these settings are packed in records inside a single
 * block, so changing one field means storing its record again, and the tests look at the
 * neighbouring fields as well as the changed one. Refusals are checked by message and by a
 * snapshot of the base, once through a proxy as a remote client would meet them.
 */
#include "services/parametres/EssaiParametres.h"
#include "services/parametres/ServiceParametresImportTav.h"
#include "services/parametres/ServiceParametresTachesAuto.h"
#include "services/support/AllerRetourService.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresTachesAuto.h"

using namespace Qt::StringLiterals;

namespace {

struct TEssaiTachesAuto : TEssaiParametres {
    TParametresTachesAuto &Bloc = *Base->ParametresTachesAuto;
    TPtr<IServiceParametresImportTav> Import = Service<IServiceParametresImportTav>();
    TPtr<IServiceParametresTachesAuto> Taches = Service<IServiceParametresTachesAuto>();

    // The journal is attached for each test of this fixture, before any write, so entries can be
    // counted from the start.
    TEssaiTachesAuto() { Journaliser(Bloc); }
};

TEST_F(TEssaiTachesAuto, UnChampDeLaLectureAutomatique) {
    // A copy of the record before the writes. The import interval and the activation frequency are
    // compared with it at the end, because each call must change its own field and carry the
    // others over.
    const TypeParametresLectureAutoTav avant = Bloc.GetParametresLectureAuto();
    Import->ModifierRepertoireDeLecture(u"/srv/emplois"_s);
    // Position 8 is the last valid one in the array of dates; the next test starts its refusals at
    // 9.
    Import->ModifierDateGenerationTav(46000.5, 8);
    Import->ModifierMisEnPause(true);
    const TypeParametresLectureAutoTav apres = Bloc.GetParametresLectureAuto();
    EXPECT_EQ(apres.RepertoireDeLecture, u"/srv/emplois"_s);
    EXPECT_EQ(apres.DateGenerationTav[8], 46000.5);
    EXPECT_TRUE(apres.MisEnPause);
    EXPECT_EQ(apres.IntervalleDImport, avant.IntervalleDImport);
    EXPECT_EQ(apres.FrequenceDActivation, avant.FrequenceDActivation);

    // The same values again: nothing journaled.
    const qsizetype dits = Journal->FChangements.size();
    Import->ModifierRepertoireDeLecture(u"/srv/emplois"_s);
    Import->ModifierMisEnPause(true);
    EXPECT_EQ(Journal->FChangements.size(), dits);
}

TEST_F(TEssaiTachesAuto, UnePositionDeDateHorsDuRecordEstRefusee) {
    const TInstantaneBase avant = Instantane();
    // The first position past the end, one well beyond it, and the largest 32-bit value, which
    // would turn into -1 if it were read as signed.
    for (const uint32_t position : {9u, 100u, 0xFFFFFFFFu}) {
        // A try block rather than EXPECT_THROW, because the message is checked too: it must quote
        // the refused position.
        try {
            Import->ModifierDateGenerationTav(46000, position);
            ADD_FAILURE() << position;
        } catch (const EArgumentInvalide &e) {
            EXPECT_TRUE(e.Message().contains(QString::number(position)))
                << e.Message().toStdString();
        }
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiTachesAuto, MessagesDAlerteSansDoublon) {
    // Emptied first so that the exact comparisons below do not depend on messages already stored.
    Import->ViderMessagesDAlerteImportAutoTav();
    Import->AjouterMessageDAlerteImportAutoTav(MessageIA_PasDeDBF);
    Import->AjouterMessageDAlerteImportAutoTav(MessageIA_PasDeDBF);
    TypeEnsembleMessagesDAlerte attendu;
    attendu.Inclure(MessageIA_PasDeDBF);
    EXPECT_EQ(Bloc.GetParametresLectureAuto().MessagesDAlerte, attendu);

    TypeEnsembleMessagesDAlerte autres;
    autres.Inclure(MessageIA_PasDeDBF);
    autres.Inclure(MessageIA_JoursFeries);
    // Adds a set holding one message already present and one new one. The stored result must be
    // their union, which here equals the set passed in.
    Import->AjouterMessagesDAlerteImportAutoTav(autres);
    EXPECT_EQ(Bloc.GetParametresLectureAuto().MessagesDAlerte, autres);

    Import->ViderMessagesDAlerteImportAutoTav();
    EXPECT_EQ(Bloc.GetParametresLectureAuto().MessagesDAlerte, TypeEnsembleMessagesDAlerte());
}

TEST_F(TEssaiTachesAuto, ExportationsEmballeesDansLeurRecord) {
    TypeModificationsExportAutoDv modifs;
    modifs.Inclure(MEADV_ABS);
    // The first argument picks the record and the second is its active flag. The others follow in
    // the order of the checks below: kinds of change, export on save, all schools, time 510, fixed
    // time, period 0.25 and the 2012 form. The one false among the flags helps to reveal swapped
    // arguments.
    Taches->ModifierExportationDorvane(true, true, modifs, true, false, 510, true, 0.25, true);
    const TypeExportAutoDorvane cs = Bloc.GetExportAutoDorvane(true);
    EXPECT_TRUE(cs.Activer);
    EXPECT_EQ(cs.TypeModif, modifs);
    EXPECT_TRUE(cs.ExportOnSave);
    EXPECT_FALSE(cs.ExportPourTousEtabs);
    EXPECT_EQ(cs.HeureExport, 510u);
    EXPECT_TRUE(cs.HeureFixe);
    EXPECT_EQ(cs.PeriodeExport.Valeur, 0.25);
    EXPECT_TRUE(cs.Export2012);
    // The single seat's record is another one.
    EXPECT_FALSE(Bloc.GetExportAutoDorvane(false).Export2012);

    TypeParametresExportAutoICal ical;
    ical.Activer = true;
    ical.HeureExport = 600;
    // Written under teiCal_Salle and read back at index 4, so the enumerator's value and the
    // block's index must agree.
    Taches->ModifierParametresExportAutoICAL(teiCal_Salle, ical);
    EXPECT_TRUE(Bloc.GetExportAutoICal(4).Activer);
    EXPECT_EQ(Bloc.GetExportAutoICal(4).HeureExport, 600u);
    // Both fields are tested together: a default at index 0 may share one of these values, but not
    // the pair.
    EXPECT_FALSE(Bloc.GetExportAutoICal(0).Activer && Bloc.GetExportAutoICal(0).HeureExport == 600);
}

// Refused through a peer's proxy, the refusal comes back with its class and message, and the
// block keeps its values; with the automatic export off the same record is stored.
TEST_F(TEssaiTachesAuto, ExportDIdentifiantsSansAdresseRefuseAuTraversDuProxy) {
    // Calls made on this client travel through the proxy to the real service and back, so the
    // exception has to survive the journey with its type.
    TAllerRetourService route(Liste, *Base, IServiceParametresTachesAuto::IID);
    const TPtr<IServiceParametresTachesAuto> client = route.Client<IServiceParametresTachesAuto>();
    ASSERT_TRUE(client);
    TypeInfoExportCasIdProduit info;
    // With HTTP search and automatic export both on, and no destination address filled in, the
    // record meets the condition for refusal.
    info.RechercheParIdProduitHttp = true;
    info.ExportAutoActif = true;
    info.CodeRapprochement = u"0750001A"_s;
    const TInstantaneBase avant = Instantane();
    try {
        client->ModifierInfoExportCasIdProduit(info);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(
            e.Message(),
            u"L'URL de destination ne doit pas être vide si l'export automatique est activé."_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // Only this flag changes. The address is still missing, but it is required only while the
    // automatic export is on, so the same record is now stored.
    info.ExportAutoActif = false;
    client->ModifierInfoExportCasIdProduit(info);
    EXPECT_EQ(Bloc.GetInfoExportCasIdProduit().CodeRapprochement, u"0750001A"_s);
    EXPECT_TRUE(Bloc.GetInfoExportCasIdProduit().RechercheParIdProduitHttp);
}

} // namespace
