/*
 * Checks the patches that clean, complete or date skill validations, homework-book entries and
 * brevet information when a base is read. Each test writes its rows into a fresh base, installs
 * the fakes it needs, then calls MessagesLecture, passing true as last argument for the patches
 * tied to a conversion. The fakes log what the patches ask, most of them apply it to the same
 * base, and some can be told to fail. The tests then compare the summary lines, with their
 * corrected and uncorrected counts, the logs and the remaining rows.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceNiveauDAcquisitionVerifie.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/suivi/InfosBrevetEleve.h"

#include "core/dates/DateHeure.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/parametres/ParametresAnnee.h"

#include <QStringList>

#include <bit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The appreciations' grouped deletion, writing into the base: the rows of Refuses fail; with
// Leve the call raises, with SansComptes it answers no counts.
class TFauxServiceAppreciation : public TObjetInterfacable, public IServiceAppreciationPatch {
    TAV_INTERFACES(TFauxServiceAppreciation, TObjetInterfacable, IServiceAppreciationPatch)
public:
    explicit TFauxServiceAppreciation(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Demandes keeps every number received, in order, the refused ones included; Refuses is filled
    // by the test before the reading.
    TCardinalDynArray Demandes, Refuses;
    bool Leve = false, SansComptes = false;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros, bool AForcer,
                                     TypeOptionOperationTableau AOption) override {
        // Checks on the caller, made inside the fake: the patch must force the deletion and ask to
        // go on after a failed row. EXPECT notes a mismatch without stopping the call.
        EXPECT_TRUE(AForcer);
        EXPECT_EQ(AOption, OOT_ContinuerSiErreurRetourSucces);
        // Comes before the loop, so no row has been deleted or logged when the call fails.
        if (Leve) throw EListError(u"panne"_s);
        // An empty pointer, which differs from a result whose counts are zero: the patch must
        // report it as an error.
        if (SansComptes) return {};
        QList<uint32_t> echecs;
        int32_t succes = 0;
        for (const uint32_t n : ANumeros) {
            Demandes << n;
            if (Refuses.contains(n)) {
                // A refused row stays in the base and goes into the failures, and the loop
                // continues with the next one, as the option asks.
                echecs << n;
                continue;
            }
            FBase.XiAppreciation->SupprimerNumeros(TCardinalDynArray{n});
            ++succes;
        }
        // Carries both counts. With one row deleted and one refused it gives 1 success and 1
        // failure, which become "1 corrigées, 1 non corrigées" in the message.
        const TPtr<TResultatTableauEssai> r = Creer<TResultatTableauEssai>(succes, echecs);
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }

private:
    TBaseViVur &FBase;
};

// The acquisition levels, the homework-book entries and the brevet information.
class TFauxServicesCompetences : public TObjetInterfacable,
                                 public IServiceNiveauDAcquisition,
                                 public IServiceCahierDeTextePatch,
                                 public IServiceInfosBrevetElevePatch {
    TAV_INTERFACES(TFauxServicesCompetences, TObjetInterfacable, IServiceNiveauDAcquisition,
                   IServiceCahierDeTextePatch, IServiceInfosBrevetElevePatch)
public:
    explicit TFauxServicesCompetences(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // Numbers whose call must raise. Creer compares them with pupil numbers,
    // ModifierNoteEpreuveBrevet with the numbers of the brevet rows, so a test fills the list for
    // the method it exercises.
    TCardinalDynArray Leves;
    void ModifierActifPour(uint32_t ANiveau, TypeChoixValidationCompetence AActif) override {
        // Ends with two digits, first evaluations and items, then competences: "11" means both are
        // active, "01" competences alone.
        Appels << u"ModifierActifPour %1 %2%3"_s.arg(ANiveau)
                      .arg(int(AActif.Contient(tGVC_EvaluationEtItem)))
                      .arg(int(AActif.Contient(tGVC_Competence)));
        // The whole row is read, changed and written back, so a second reading finds the new
        // value.
        TypeNiveauDAcquisition r = FBase.XiNiveauDAcquisition->GetExistant(ANiveau);
        r.ActifPour = AActif;
        FBase.XiNiveauDAcquisition->ModifierArticleXi(ANiveau, r);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros, bool AFichiers,
                                     TypeOptionOperationTableau AOption) override {
        // Logs the number of rows, then the two options as integers, so the test can check that
        // the outside files are to be deleted too.
        Appels << u"SupprimerTableau %1 %2 %3"_s.arg(ANumeros.size())
                      .arg(int(AFichiers))
                      .arg(int(AOption));
        for (const uint32_t n : ANumeros)
            FBase.XiCahierDeTexte->SupprimerNumeros(TCardinalDynArray{n});
        // No result object comes back, yet the test of [33] expects the deleted entry to count as
        // corrected.
        return {};
    }
    void Creer(uint32_t AEleve, uint32_t APalier, uint32_t &ACree) override {
        Appels << u"Creer %1 %2"_s.arg(AEleve).arg(APalier);
        // Raised after the logging, so failed attempts show in Appels, and before any row is
        // created; ACree then keeps the caller's value.
        if (Leves.contains(AEleve)) throw EListError(u"panne"_s);
        TypeInfosBrevetEleve r;
        FBase.XiInfosBrevetEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroPalier = APalier;
        ACree = CreerSansControle(*FBase.XiInfosBrevetEleve, r);
    }
    void ModifierNoteEpreuveBrevet(uint32_t ANumero, TypeEpreuveBrevet AEpreuve,
                                   double ANote) override {
        // The mark is compared with NoteVide bit by bit, because == would fail on a value not
        // equal to itself, such as a NaN. The call is only logged: the row in the base keeps its
        // mark.
        Appels << u"ModifierNoteEpreuveBrevet %1 %2 %3"_s.arg(ANumero)
                      .arg(int(AEpreuve))
                      .arg(std::bit_cast<uint64_t>(ANote) == std::bit_cast<uint64_t>(NoteVide)
                               ? u"vide"_s
                               : QString::number(ANote));
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
    }
    TPtr<IResultat>
    ModifierDateAttestationSocleTableau(std::span<const uint32_t> ANumeros, double ADate,
                                        bool APasser, TypeOptionOperationTableau AOption) override {
        // Only the number of rows is logged, then the date and the options; the attestation date
        // in the base is not changed.
        Appels << u"ModifierDateAttestationSocleTableau %1 %2 %3 %4"_s.arg(ANumeros.size())
                      .arg(ADate)
                      .arg(int(APasser))
                      .arg(int(AOption));
        return {};
    }
    void Installer() {
        // One object answers for three services. Each is registered under its own identifier, with
        // a pointer that goes through the matching interface.
        InstallerExtension(FBase, IServiceNiveauDAcquisition::IID,
                           TPtr<IInterface>(static_cast<IServiceNiveauDAcquisition *>(this)));
        InstallerExtension(FBase, IServiceCahierDeTextePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceCahierDeTextePatch *>(this)));
        InstallerExtension(FBase, IServiceInfosBrevetElevePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceInfosBrevetElevePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

const TypeVersion KVersionConversion{2018};

uint32_t Appreciation(TBaseEcoleEssai &ABase, const QString &AIntitule, TypeEvolution AEvolution) {
    TypeAppreciation a{};
    a.Intitule = AIntitule;
    a.Evolution = AEvolution;
    // One more than the number of rows, so that appreciations created in a row get ranks 1, 2, 3
    // when the base starts empty.
    a.Rang = ABase.XiAppreciation->NombreArticles() + 1;
    return CreerSansControle(*ABase.XiAppreciation, a);
}

// SupprimerAppreciationsVides [111], on conversion: an appreciation of blanks and no evolution
// is deleted with the empty one, a text or an evolution keeps it; the counts make the line;
// a deletion that raises or answers no counts is reported and the reading goes on.
TEST(PatchsCompetences, AppreciationsVides111) {
    struct TCas {
        const char *Nom;
        bool Leve, SansComptes;
        QStringList Attendus;
    };
    // The two placeholders stay open here and are filled in the table below.
    const QString bilan = u"Appréciations vides supprimées - (%1 corrigées, %2 non corrigées)"_s;
    const QString erreur =
        u"Une erreur est survenue lors de la suppression des appréciations vides"_s;
    // In the first case both empty appreciations are sent and one is refused, hence 1 and 1. The
    // other two cases must give the same single error line, whether the call raises or answers
    // nothing.
    const TCas cas[] = {
        {"supprimées", false, false, {bilan.arg(1).arg(1)}},
        {"lève", true, false, {erreur}},
        {"sans comptes", false, true, {erreur}},
    };
    for (const TCas &c : cas) {
        // A new base for each case, since the first one deletes a row.
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        const uint32_t vide = Appreciation(base, {}, TypeEvolution::Vide);
        const uint32_t blancs = Appreciation(base, u" \t "_s, TypeEvolution::Vide);
        const uint32_t texte = Appreciation(base, u"Bien"_s, TypeEvolution::Vide);
        // Its text is empty as well; only the evolution keeps it from deletion.
        const uint32_t hausse = Appreciation(base, {}, TypeEvolution::Hausse);
        ASSERT_NE(hausse, 0u);
        const auto service = Creer<TFauxServiceAppreciation>(base);
        service->Refuses = {blancs};
        service->Leve = c.Leve;
        service->SansComptes = c.SansComptes;
        InstallerExtension(
            base, IServiceAppreciationPatch::IID,
            TPtr<IInterface>(static_cast<IServiceAppreciationPatch *>(service.get())));
        // Read first without conversion: no message may appear and the rows stay for the next
        // reading.
        EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 0, 0}, false).isEmpty()) << c.Nom;
        EXPECT_EQ(MessagesLecture(base, KVersionConversion, true), c.Attendus) << c.Nom;
        // In these cases the fake leaves before recording any number, so there is no list to
        // compare.
        if (c.Leve || c.SansComptes) continue;
        // Sent in creation order; the row with a text and the one with an evolution must not be in
        // the list.
        EXPECT_EQ(service->Demandes, (TCardinalDynArray{vide, blancs})) << c.Nom;
        // The blank one is still there because its deletion was refused, the other two because
        // they were never sent.
        for (const uint32_t n : {blancs, texte, hausse})
            EXPECT_NE(base.XiAppreciation->Get(n), nullptr) << c.Nom << n;
    }
}

// SupprimerCahiersDeTexteSansCours [33], on conversion: an entry of neither course nor
// detachment goes, with its outside files; one with either stays.
TEST(PatchsCompetences, CahiersDeTexteSansCours33) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // Fills in the defaults, then only the two links that the patch looks at; 0 means no link.
    const auto cahier = [&](uint32_t ACours, uint32_t ADetachement) {
        TypeCahierDeTexte c;
        base.XiCahierDeTexte->ValeursParDefautDe(c);
        c.NumeroCours = ACours;
        c.NumeroDetachementCDT = ADetachement;
        return CreerSansControle(*base.XiCahierDeTexte, c);
    };
    // The three combinations that matter. The 1 is merely a number other than 0: the test creates
    // neither a course nor a detachment.
    const uint32_t orphelin = cahier(0, 0), avecCours = cahier(1, 0), detache = cahier(0, 1);
    ASSERT_NE(detache, 0u);
    const auto services = Creer<TFauxServicesCompetences>(base);
    services->Installer();
    EXPECT_EQ(MessagesLecture(base, KVersionConversion, true),
              QStringList{u"cahiers de texte sans numero de cours ou numero de détachement - (1 "
                          u"corrigées, 0 non corrigées)"_s});
    // One row, outside files included, option 1. The two linked entries are not part of the call.
    EXPECT_EQ(services->Appels, QStringList{u"SupprimerTableau 1 1 1"_s});
    EXPECT_EQ(base.XiCahierDeTexte->Get(orphelin), nullptr);
    EXPECT_NE(base.XiCahierDeTexte->Get(avecCours), nullptr);
}

// AffecterInfosBrevet [44], on conversion: each pupil without a row for the fourth cycle
// gets one; a pupil who has one gets no second; a creation that raises counts as not done.
// Without a fourth cycle nothing happens.
TEST(PatchsCompetences, InfosBrevet44) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t a = base.CreerEleve(u"Abel"_s), b = base.CreerEleve(u"Brun"_s);
    const uint32_t c = base.CreerEleve(u"Caron"_s);
    essai.Completer();
    const auto services = Creer<TFauxServicesCompetences>(base);
    services->Installer();
    // The base may already have a fourth cycle. The case without one is checked only when it is
    // missing, after which the level is created for the rest of the test.
    if (base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4) == 0) {
        EXPECT_TRUE(MessagesLecture(base, KVersionConversion, true).isEmpty());
        TypePalier p{0, u"Cycle 4"_s, 4, OCPA_Cycle4};
        ASSERT_NE(CreerSansControle(*base.XiPalier, p), 0u);
    }
    const uint32_t cycle4 = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    uint32_t deja = 0;
    // Gives the first pupil a row through the fake itself; the log is cleared next so that this
    // call is not taken for one of the patch's.
    services->Creer(a, cycle4, deja);
    services->Appels.clear();
    // Set after the direct call above. The third pupil's creation will fail, which gives one
    // corrected (Brun), one not (Caron), and nothing for Abel, who already has a row.
    services->Leves = {c};
    EXPECT_EQ(MessagesLecture(base, KVersionConversion, true),
              QStringList{u"Infos brevet affectés - (1 corrigées, 1 non corrigées)"_s});
    // The failed creation is logged too, and a second one for Abel would make the lists differ.
    EXPECT_EQ(services->Appels, (QStringList{u"Creer %1 %2"_s.arg(b).arg(cycle4),
                                             u"Creer %1 %2"_s.arg(c).arg(cycle4)}));
}

// ActiverNiveauDAcquisitionNonEvalue [32], on conversion: the not-evaluated level, in use by a
// pupil's result, becomes active for evaluations and items, its genre of competences kept;
// unused, or already active, it is left alone.
TEST(PatchsCompetences, NiveauNonEvalue32) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // Adds the level only when the base lacks it, so that the test works from either state.
    if (base.XiNiveauDAcquisition->NumeroNonEvalue() == 0) {
        TypeNiveauDAcquisition n{};
        n.OrigineCreation = OCNDA_NonEvalue;
        n.Ordre = 99;
        n.Abreviation = u"NE"_s;
        n.Libelle = u"Non évalué"_s;
        CreerSansControle(*base.XiNiveauDAcquisition, n);
    }
    // Looked up again, because the level may have been there already or have just been created.
    const uint32_t niveau = base.XiNiveauDAcquisition->NumeroNonEvalue();
    ASSERT_NE(niveau, 0u);
    TypeNiveauDAcquisition r = base.XiNiveauDAcquisition->GetExistant(niveau);
    // Starts with competences alone. The patch must add evaluations and items without losing this
    // one, which the log shows as "11".
    r.ActifPour = TypeChoixValidationCompetence{tGVC_Competence};
    base.XiNiveauDAcquisition->ModifierArticleXi(niveau, r);
    const auto services = Creer<TFauxServicesCompetences>(base);
    services->Installer();
    // Unused: nothing.
    EXPECT_TRUE(MessagesLecture(base, KVersionConversion, true).isEmpty());
    EXPECT_TRUE(services->Appels.isEmpty());

    // This row is what puts the level in use: it points to the level's number, and nothing else
    // changes between the two readings.
    TypeRelationEvaluationEleve resultat{};
    resultat.NumeroNiveauDAcquisition = niveau;
    // Dated, as an assessed result is: the dating patch has nothing to do with it.
    resultat.DateEvaluation = TBasePatchsEssai::KPremiereDate + 1;
    ASSERT_NE(CreerSansControle(*base.XiRelationEvaluationEleve, resultat), 0u);
    // The fake writes the new value into the base, so the reading that ends the test finds the
    // level active and has nothing to do.
    EXPECT_EQ(MessagesLecture(base, KVersionConversion, true),
              QStringList{u"Activation du NiveauDAcquisition \"NonEvalue\" pour les évaluations "
                          u"et items - (1 corrigées, 0 non corrigées)"_s});
    EXPECT_EQ(services->Appels, QStringList{u"ModifierActifPour %1 11"_s.arg(niveau)});
    // Active now: nothing more.
    EXPECT_TRUE(MessagesLecture(base, KVersionConversion, true).isEmpty());
}

// ViderNotesNullesEpreuvesBrevet [125], below 27.0.2.6: each final test's mark of 0 becomes
// the empty mark, one guarded call each; other marks stay. CorrigerInfosBrevetEleves [149],
// below 2017.0.2.7, sends the fourth cycle's rows back to a new row's attestation date.
TEST(PatchsCompetences, NotesEtDatesDuBrevet125Et149) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t eleve = base.CreerEleve(u"Abel"_s);
    essai.Completer();
    // Uses the base's own fourth cycle when there is one and creates it otherwise; the row below
    // must belong to that level for [149] to take it.
    uint32_t cycle4 = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    if (cycle4 == 0) {
        TypePalier p{0, u"Cycle 4"_s, 4, OCPA_Cycle4};
        cycle4 = CreerSansControle(*base.XiPalier, p);
    }
    TypeInfosBrevetEleve r;
    base.XiInfosBrevetEleve->ValeursParDefautDe(r);
    r.NumeroEleve = eleve;
    r.NumeroPalier = cycle4;
    r.DateAttestationSocle = 44500;
    // Marks of tests 0, 1 and 2. The zeros at 0 and 2 are to be emptied and the 12 kept, so the
    // calls expected below name tests 0 and 2 only.
    r.TableauDeNotes = {0, 12, 0};
    const uint32_t infos = CreerSansControle(*base.XiInfosBrevetEleve, r);
    ASSERT_NE(infos, 0u);
    const auto services = Creer<TFauxServicesCompetences>(base);
    // Every change of mark on this row raises. That both calls are still logged shows that the
    // first failure does not stop the second, and no message comes of it.
    services->Leves = {infos};
    services->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 2, 5}, false).isEmpty());
    // The filter keeps the calls about marks and leaves out those about the attestation date.
    EXPECT_EQ(services->Appels.filter(u"Epreuve"_s),
              (QStringList{u"ModifierNoteEpreuveBrevet %1 0 vide"_s.arg(infos),
                           u"ModifierNoteEpreuveBrevet %1 2 vide"_s.arg(infos)}));
    services->Appels.clear();
    // Past the bound of [125] but below that of [149]. The marks are still 0 in the base, since
    // the fake only logs, so the absence of calls about them comes from the version.
    MessagesLecture(base, TypeVersion{2017, 0, 2, 6}, false);
    // One row, date 0, APasser false, option 1. Date 0 is the expected date of a new row, in place
    // of 44500.
    EXPECT_EQ(services->Appels, QStringList{u"ModifierDateAttestationSocleTableau 1 0 0 1"_s});
}

// The pillar links' deletion, each call noted.
class TFauxServicePiliers : public TObjetInterfacable,
                            public IServiceRelationElevePilierDeCompetencePatch {
    TAV_INTERFACES(TFauxServicePiliers, TObjetInterfacable,
                   IServiceRelationElevePilierDeCompetencePatch)
public:
    explicit TFauxServicePiliers(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void Supprimer(uint32_t ANumero, bool ADeverrouiller) override {
        // The second number is the unlocking flag, 1 when the patch asks for the link to be
        // unlocked before it goes.
        Appels << u"Supprimer %1 %2"_s.arg(ANumero).arg(int(ADeverrouiller));
        FBase.XiRelationElevePilierDeCompetence->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    // The pupil of LeveEleve cannot be linked.
    uint32_t LeveEleve = 0;
    uint32_t Creer(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                   uint32_t AService) override {
        Appels << u"Creer %1 %2 %3 %4"_s.arg(AEleve).arg(APilier).arg(APalier).arg(AService);
        // Logged first, then refused, so the attempt is visible although no link is written. With
        // LeveEleve left at 0, pupils with a real number go through.
        if (AEleve == LeveEleve) throw EListError(u"panne"_s);
        TypeRelationElevePilierDeCompetence r{};
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.NumeroService = AService;
        return CreerSansControle(*FBase.XiRelationElevePilierDeCompetence, r);
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceRelationElevePilierDeCompetencePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationElevePilierDeCompetencePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// NettoyageRelationsElevePilierObsoletes [31], on conversion: a pupil's link through a service
// to a pillar that is not a language one, or to a missing pillar, or to a language pillar
// through a service that is none of the pupil's, is deleted, unlocked; a link without service
// stays whatever its pillar.
TEST(PatchsCompetences, PiliersObsoletes31) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t eleve = base.CreerEleve(u"Abel"_s);
    essai.Completer();
    const auto pilier = [&](TypeGenrePilierDeCompetence AGenre) {
        TypePilierDeCompetence p{};
        // Label, code and order all derive from the number of pillars, so each new one differs
        // from those before it.
        p.Libelle = u"Pilier %1"_s.arg(base.XiPilierDeCompetence->NombreArticles() + 1);
        p.Code = p.Libelle;
        p.Genre = AGenre;
        p.Ordre = 100 + base.XiPilierDeCompetence->NombreArticles();
        return CreerSansControle(*base.XiPilierDeCompetence, p);
    };
    const uint32_t standard = pilier(TGPC_Standard), langue = pilier(TGPC_LVE);
    ASSERT_NE(langue, 0u);
    const auto relation = [&](uint32_t APilier, uint32_t AService) {
        TypeRelationElevePilierDeCompetence r{};
        r.NumeroEleve = eleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroService = AService;
        // Each link gets its own level number, so that several links of the same pupil to the same
        // pillar remain distinct rows.
        r.NumeroPalier = base.XiRelationElevePilierDeCompetence->NombreArticles() + 1;
        return CreerSansControle(*base.XiRelationElevePilierDeCompetence, r);
    };
    // Service 7 is created nowhere in this test, so it cannot be one of the pupil's. The first
    // link has no service and is the one that must remain.
    const uint32_t sansService = relation(standard, 0), duStandard = relation(standard, 7);
    // The first has pillar 0, that is, none. The second has a language pillar, where a service is
    // accepted, but not one foreign to the pupil.
    const uint32_t sansPilier = relation(0, 7), horsServices = relation(langue, 7);
    ASSERT_NE(horsServices, 0u);
    const auto service = Creer<TFauxServicePiliers>(base);
    service->Installer();
    EXPECT_EQ(
        MessagesLecture(base, TypeVersion{2018}, true),
        QStringList{u"NettoyageRelationsElevePilierObsoletes - (3 corrigées, 0 non corrigées)"_s});
    // Deleted in creation order, one call for each link; the final 1 is the request to unlock.
    EXPECT_EQ(service->Appels,
              (QStringList{u"Supprimer %1 1"_s.arg(duStandard), u"Supprimer %1 1"_s.arg(sansPilier),
                           u"Supprimer %1 1"_s.arg(horsServices)}));
    EXPECT_NE(base.XiRelationElevePilierDeCompetence->Get(sansService), nullptr);
}

// The validations' dating services, each call noted; with Refuse the sub-items' dating fails
// for every row inside its result.
class TFauxServicesDatesValidation : public TObjetInterfacable,
                                     public IServiceRelationEleveElementPilierPatch,
                                     public IServiceRelationEleveCompetencePatch {
    TAV_INTERFACES(TFauxServicesDatesValidation, TObjetInterfacable,
                   IServiceRelationEleveElementPilierPatch, IServiceRelationEleveCompetencePatch)
public:
    QStringList Appels;
    TFauxServicesDatesValidation() : TObjetInterfacable(true) {}
    TPtr<IResultat> ModifierDateTableau(std::span<const uint32_t> ANumeros, double ADate,
                                        TypeOptionOperationTableau AOption) override {
        // The log gives the number of rows, not which ones. The answer below counts them all as
        // done, though no date is written into the base.
        Appels << u"Elements %1 %2 option %3"_s.arg(ANumeros.size()).arg(ADate).arg(int(AOption));
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(int32_t(ANumeros.size()), QList<uint32_t>{});
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    TPtr<IResultat> ModifierDateEvaluationTableau(std::span<const uint32_t> ANumeros, double ADate,
                                                  TypeOptionOperationTableau AOption) override {
        Appels
            << u"Competences %1 %2 option %3"_s.arg(ANumeros.size()).arg(ADate).arg(int(AOption));
        // No success and every number received among the failures: the call itself returns
        // normally, and the patch has to read the counts to learn that nothing was dated.
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(0, QList<uint32_t>(ANumeros.begin(), ANumeros.end()));
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
};

// VerifierDateValidationDesCompetences [97], on conversion: the assessed validations without
// a date are dated today within the year, by grouped operation (the competences' one failing
// inside its result) and the evaluations directly; an unassessed one keeps date 0; without
// the sub-items' service its row counts as not corrected.
TEST(PatchsCompetences, DatesDesValidations97) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    TypeRelationEleveElementPilier element{};
    element.NumeroEleve = 1;
    element.NumeroNiveauDAcquisition = 2;
    const uint32_t evaluee = CreerSansControle(*base.XiRelationEleveElementPilier, element);
    // The same variable serves for a second row: another pupil and level 0, meaning not assessed.
    // The patch must leave this one out.
    element.NumeroEleve = 2;
    element.NumeroNiveauDAcquisition = 0;
    const uint32_t nonEvaluee = CreerSansControle(*base.XiRelationEleveElementPilier, element);
    TypeRelationEleveCompetence competence{};
    competence.NumeroEleve = 1;
    competence.NumeroNiveauDAcquisition = 2;
    ASSERT_NE(CreerSansControle(*base.XiRelationEleveCompetence, competence), 0u);
    // No service is installed for sub-items, so this assessed row can only count as not corrected.
    TypeRelationEleveSousItem sousItem{};
    sousItem.NumeroEleve = 1;
    sousItem.NumeroNiveauDAcquisition = 2;
    ASSERT_NE(CreerSansControle(*base.XiRelationEleveSousItem, sousItem), 0u);
    TypeRelationEvaluationEleve evaluation{};
    evaluation.NumeroEleve = 1;
    evaluation.NumeroNiveauDAcquisition = 2;
    // Needs no service: the patch writes the date of evaluations into the base itself, so it can
    // be read back at the end.
    const uint32_t eval = CreerSansControle(*base.XiRelationEvaluationEleve, evaluation);
    ASSERT_NE(evaluee, 0u);
    ASSERT_NE(nonEvaluee, 0u);
    ASSERT_NE(eval, 0u);
    const auto services = Creer<TFauxServicesDatesValidation>();
    InstallerExtension(
        base, IServiceRelationEleveElementPilierPatch::IID,
        TPtr<IInterface>(static_cast<IServiceRelationEleveElementPilierPatch *>(services.get())));
    InstallerExtension(
        base, IServiceRelationEleveCompetencePatch::IID,
        TPtr<IInterface>(static_cast<IServiceRelationEleveCompetencePatch *>(services.get())));
    // Worked out as the patch is expected to: the current moment brought within the school year,
    // then cut to the whole day.
    const double jour = std::trunc(base.ParametresAnnee->BornerDate(Maintenant()));
    const QStringList messages = MessagesLecture(base, TypeVersion{2018}, true);
    // Corrected: the pillar element and the evaluation. Not corrected: the competence, refused
    // inside its result, and the sub-item, which has no service.
    EXPECT_TRUE(messages.contains(
        u"VerifierDateValidationDesCompetences :  - (2 corrigées, 2 non corrigées)"_s))
        << messages.join(u'|').toStdString();
    // One row in each call: the unassessed element was not sent along with the assessed one.
    EXPECT_EQ(services->Appels, (QStringList{u"Elements 1 %1 option 2"_s.arg(jour),
                                             u"Competences 1 %1 option 2"_s.arg(jour)}));
    EXPECT_EQ(base.XiRelationEvaluationEleve->GetExistant(eval).DateEvaluation, jour);
    EXPECT_EQ(base.XiRelationEleveElementPilier->GetExistant(nonEvaluee).Date, 0);
}

// VerifierExistenceRelationElevePilierDesElevesDesClasses [77], on conversion: each pupil of a
// class over the year gets the link to each pillar the class is assessed on, once; a pupil
// who holds it, and a class without pupils, get nothing; a creation that raises counts as
// not corrected.
TEST(PatchsCompetences, LiensDesElevesAuxPiliersDesClasses77) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // The second class stays without pupils but is assessed on the same pillar further down.
    const uint32_t classe = base.CreerClasse(u"3A"_s), vide = base.CreerClasse(u"3B"_s);
    const uint32_t abel = base.CreerEleve(u"Abel"_s), brun = base.CreerEleve(u"Brun"_s);
    const uint32_t caron = base.CreerEleve(u"Caron"_s);
    essai.Completer();
    const double debut = base.ParametresAnnee->GetPremiereDate();
    const double fin = base.ParametresAnnee->GetDerniereDate();
    for (const uint32_t e : {abel, brun, caron}) {
        // All three pupils belong to the first class from the first to the last day of the year,
        // as the patch requires of those it links.
        TypeRelationRessourceEleve r{0, TypeGenreRessource::Classe, classe, e, debut, fin};
        ASSERT_NE(CreerSansControle(*base.XiRelationRessourceEleve, r), 0u);
    }
    const uint32_t palier =
        CreerSansControle(*base.XiPalier, TypePalier{0, u"C4"_s, 44, OCPA_Cycle4});
    TypePilierDeCompetence p{};
    p.Libelle = p.Code = u"Pilier 77"_s;
    p.Genre = TGPC_Standard;
    p.Ordre = 177;
    const uint32_t pilier = CreerSansControle(*base.XiPilierDeCompetence, p);
    // Attaches the pillar to the level, so that the pair used for both classes below exists in the
    // base.
    TypeRelationPalierPilierDeCompetence pp{};
    pp.NumeroPalier = palier;
    pp.GenreReferentiel = GR_PilierDeCompetence;
    pp.NumeroReferentiel = pilier;
    ASSERT_NE(CreerSansControle(*base.XiRelationPalierPilierDeCompetence, pp), 0u);
    // Both classes are assessed on the pillar, so the lack of any call for the second comes from
    // its lack of pupils.
    for (const uint32_t c : {classe, vide}) {
        TypeRelationClassePilierDeCompetence cp{};
        cp.NumeroClasse = c;
        cp.GenreReferentiel = GR_PilierDeCompetence;
        cp.NumeroReferentiel = pilier;
        cp.NumeroPalier = palier;
        ASSERT_NE(CreerSansControle(*base.XiRelationClassePilierDeCompetence, cp), 0u);
    }
    // Brun already holds the link, for the same pillar and level and without a service; a second
    // one must not be created.
    TypeRelationElevePilierDeCompetence tenu{};
    tenu.NumeroEleve = brun;
    tenu.NumeroPilierDeCompetence = pilier;
    tenu.NumeroPalier = palier;
    CreerSansControle(*base.XiRelationElevePilierDeCompetence, tenu);
    const auto service = Creer<TFauxServicePiliers>(base);
    service->Installer();
    service->LeveEleve = caron;

    const QString titre = u"VerifierExistenceRelationElevePilierDesElevesDesClasses"_s;
    // Without conversion the patch must stay silent. The filter on its title sets aside the lines
    // of other patches.
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, false).filter(titre).isEmpty());
    // Abel's link is created and counted, Caron's raises and counts as not corrected, and Brun
    // appears in neither number.
    EXPECT_EQ(MessagesLecture(base, TypeVersion{2018}, true).filter(titre),
              QStringList{titre + u" - (1 corrigées, 1 non corrigées)"_s});
    // The final 0 is the service: the links are created without one.
    const QString lien = u"Creer %1 %2 %3 0"_s;
    EXPECT_EQ(service->Appels.filter(u"Creer"_s),
              (QStringList{lien.arg(abel).arg(pilier).arg(palier),
                           lien.arg(caron).arg(pilier).arg(palier)}));
    // Looks the link up in the base and expects a number other than 0, so it checks the row itself
    // and not just the logged call.
    EXPECT_NE(base.XiRelationElevePilierDeCompetence->RelationElevePilierSansPeriode(abel, pilier,
                                                                                     palier, 0),
              0u);
}

} // namespace
