#include "verify/patchs/FauxServicesPatchs.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The competence and sub-item services on their tables, each call noted.
class TFauxServicesGrilles : public TObjetInterfacable,
                             public IServiceCompetencePatch,
                             public IServiceSousItemPatch {
    TAV_INTERFACES(TFauxServicesGrilles, TObjetInterfacable, IServiceCompetencePatch,
                   IServiceSousItemPatch)
public:
    explicit TFauxServicesGrilles(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Lever = false;

    void ModifierSurModele(uint32_t ANumero, const TypeCompetence &ACompetence) override {
        Appels << u"ModifierSurModele %1 %2"_s.arg(ANumero).arg(ACompetence.Ordre);
        if (Lever) throw EListError(u"compétence verrouillée"_s);
        FBase.XiCompetence->ModifierArticleXi(ANumero, ACompetence);
    }
    // Raises before any row is touched, so a refused swap leaves both ranks as they were. The rows
    // are read as copies, and the ranks are exchanged on these before the three writes.
    void EchangerOrdre(uint32_t ANumero, uint32_t AAutre) override {
        Appels << u"EchangerOrdre %1 %2"_s.arg(ANumero).arg(AAutre);
        if (Lever) throw EListError(u"compétence verrouillée"_s);
        TXiCompetence &t = *FBase.XiCompetence;
        TypeCompetence a = t.GetExistant(ANumero), b = t.GetExistant(AAutre);
        std::swap(a.Ordre, b.Ordre);
        // Through a free rank, the ranks being unique in the element.
        TypeCompetence libre = a;
        // For ranks 2 and 5, the first row goes to -1, the second takes 2, then the first takes 5.
        // -1 is free because the tests only hand out ranks from 1 up.
        libre.Ordre = -1;
        t.ModifierArticleXi(ANumero, libre);
        t.ModifierArticleXi(AAutre, b);
        t.ModifierArticleXi(ANumero, a);
    }
    void RecalculerOrdreDsEltPilier(uint32_t AElement) override {
        Appels << u"RecalculerOrdreDsEltPilier %1"_s.arg(AElement);
        int32_t k = 0;
        // When the competences come in rank order, each new rank is at most the old one, so the
        // slot is already free when it is written: 1 and 3 become 1 and 2.
        for (const uint32_t c : FBase.XiCompetence->CompetencesDElement(AElement)) {
            TypeCompetence r = FBase.XiCompetence->GetExistant(c);
            r.Ordre = ++k;
            FBase.XiCompetence->ModifierArticleXi(c, r);
        }
    }
    void ModifierLibelle(uint32_t ANumero, const QString &ALibelle) override {
        Appels << u"ModifierLibelle %1"_s.arg(ANumero);
        TypeSousItem r = FBase.XiSousItem->GetExistant(ANumero);
        r.Libelle = ALibelle;
        FBase.XiSousItem->ModifierArticleXi(ANumero, r);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceCompetencePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceCompetencePatch *>(this)));
        InstallerExtension(FBase, IServiceSousItemPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceSousItemPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// Cycle 4 history-geography and its competence elements.
struct TGrilleEssai {
    TBasePatchsEssai Essai;
    TBaseViVur &Base = *Essai.Base;
    TPtr<TFauxServicesGrilles> Services = Creer<TFauxServicesGrilles>(Base);
    uint32_t Palier = 0, Histoire = 0;

    // The stage and the meta-subject are reused when the base already holds them, 0 meaning not
    // found, so a second row of the same origin is not created. The relation made at the end links
    // the two; the elements built below carry the same pair.
    TGrilleEssai() {
        Services->Installer();
        Palier = Base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
        if (Palier == 0)
            Palier = Base.XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 40, OCPA_Cycle4});
        Histoire = Base.XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_HistoireGeographie);
        if (Histoire == 0) {
            TypeMetaMatiere m;
            Base.XiMetaMatiere->ValeursParDefautDe(m);
            m.Libelle = u"HISTOIRE-GÉOGRAPHIE"_s;
            m.OrigineCreation = OCMM_Pre_HistoireGeographie;
            Histoire = CreerSansControle(*Base.XiMetaMatiere, m);
        }
        TypeRelationPalierPilierDeCompetence r{};
        r.NumeroPalier = Palier;
        r.GenreReferentiel = GR_Metamatiere;
        r.NumeroReferentiel = Histoire;
        r.OrdreDansPalier = 90;
        CreerSansControle(*Base.XiRelationPalierPilierDeCompetence, r);
    }
    uint32_t Element(const QString &ALibelle, int32_t AOrdre) {
        TypeElementPilierDeCompetence e{};
        e.GenreReferentiel = GR_Metamatiere;
        e.NumeroReferentiel = Histoire;
        e.NumeroPalier = Palier;
        e.Ordre = AOrdre;
        e.Libelle = ALibelle;
        return CreerSansControle(*Base.XiElementPilierDeCompetence, e);
    }
    // Without AId the identifier is built from the element and the rank: element 12, rank 3 gives
    // ID-12-3. It stays distinct as long as a rank is used once per element at creation. Tests on
    // official labels pass the identifier themselves.
    uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString &ALibelle,
                        const QString &AId = QString()) {
        TypeCompetence c;
        Base.XiCompetence->ValeursParDefautDe(c);
        c.NumeroElementPilierDeCompetence = AElement;
        c.Ordre = AOrdre;
        c.Libelle = ALibelle;
        c.IdCompetence = AId.isEmpty() ? u"ID-%1-%2"_s.arg(AElement).arg(AOrdre) : AId;
        return CreerSansControle(*Base.XiCompetence, c);
    }
    const TypeCompetence &C(uint32_t ANumero) const {
        return Base.XiCompetence->GetExistant(ANumero);
    }
};

// Inside the windows of both [120] and [123], so their corrections run in the same reading. The
// first number is compared as it stands, which puts this version below 2017 as well.
const TypeVersion KLectureGrilles{27, 0, 2, 0};

// CorrigerOrdreDesCompetences [120], from 27 to 27.0.2.4: orders 1, 3, 4 become 1, 2, 3 with
// two rewrites and no swap; a competence whose rank another holds swaps with it. Then the
// uncounted label fixes.
TEST(PatchsLibellesCompetences, OrdreDesCompetences120) {
    TGrilleEssai g;
    const uint32_t e = g.Element(u"Raisonner"_s, 1);
    const uint32_t a = g.Competence(e, 1, u"A"_s), b = g.Competence(e, 3, u"B"_s),
                   c = g.Competence(e, 4, u"C"_s);
    const uint32_t f = g.Element(u"Analyser"_s, 2);
    // Listed by rank: x (2), y (3); x takes 1, and y 2.
    const uint32_t x = g.Competence(f, 2, u"X"_s), y = g.Competence(f, 3, u"Y"_s);
    // The ranks 2, 3, 10 and 11 of this element close up to 1, 2, 3 and 4. The explicit
    // identifiers go with the two label fixes checked at the end of the reading.
    const uint32_t d54 = g.Competence(f, 10, u"Il sait"_s, u"P3-D54"_s);
    const uint32_t d79 =
        g.Competence(f, 11, u"Obervation, Imagination, créativité, mobilisation des connaissance"_s,
                     u"P3-D79"_s);

    const QStringList messages = MessagesLecture(g.Base, KLectureGrilles, false);
    // The six are b, c, x, y, d54 and d79; a already has rank 1 and is not counted. The two label
    // fixes add nothing to the count.
    EXPECT_TRUE(messages.contains(u"Correction ordre des compétences - (6 corrigées, 0 non "
                                  u"corrigées)"_s))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(g.C(a).Ordre, 1);
    EXPECT_EQ(g.C(b).Ordre, 2);
    EXPECT_EQ(g.C(c).Ordre, 3);
    EXPECT_EQ(g.C(x).Ordre, 1);
    EXPECT_EQ(g.C(y).Ordre, 2);
    EXPECT_EQ(g.C(d54).Ordre, 3);
    EXPECT_EQ(g.C(d79).Ordre, 4);
    // Taken in rising order, each rank wanted was empty or has just been freed, so a plain rewrite
    // is enough throughout.
    EXPECT_FALSE(g.Services->Appels.join(u' ').contains(u"EchangerOrdre"_s));
    EXPECT_TRUE(g.C(d54).Libelle.startsWith(u"Il sait identifier un problème"_s));
    EXPECT_EQ(g.C(d79).Libelle,
              u"Observation, imagination, créativité, mobilisation des connaissances"_s);

    // Ranks 1, 3, 5 with a service that refuses: the rewrite to 2 and the swap of 5 with the
    // holder of 3 both count as not corrected, and the ranks stay.
    const uint32_t h = g.Element(u"Argumenter"_s, 3);
    const uint32_t p = g.Competence(h, 1, u"P"_s), q = g.Competence(h, 3, u"Q"_s);
    const uint32_t r = g.Competence(h, 2, u"R"_s);
    // R gives up rank 2 for 5, which leaves 2 empty. Q, at 3, then needs a plain rewrite to 2, and
    // R needs 3, which Q still holds once that rewrite is refused: hence the swap.
    TypeCompetence deux = g.C(r);
    deux.Ordre = 5;
    g.Base.XiCompetence->ModifierArticleXi(r, deux);
    g.Services->Appels.clear();
    g.Services->Lever = true;
    // The first two elements were put in sequence by the earlier reading, so both failures come
    // from this one. The refusals are caught and counted, and the reading still returns its
    // messages.
    EXPECT_TRUE(MessagesLecture(g.Base, KLectureGrilles, false)
                    .contains(u"Correction ordre des compétences - (0 corrigées, 2 non "
                              u"corrigées)"_s));
    EXPECT_EQ(g.C(p).Ordre, 1);
    EXPECT_EQ(g.C(q).Ordre, 3);
}

// CorrigerLibellesDesCompetences [123], from 27 to 27.0.2.5: an official label that differs
// only by case, accents and its final blank gets the official text without the blank; one
// with other words stays; one already right is not counted.
TEST(PatchsLibellesCompetences, LibellesOfficiels123) {
    TGrilleEssai g;
    const uint32_t e = g.Element(u"Arts"_s, 1);
    const uint32_t approche = g.Competence(
        e, 1, u"connaitre, comprendre les langages artistiques UTILISES"_s, u"P3-D42"_s);
    const uint32_t utilisateur =
        g.Competence(e, 2, u"Connaître les grandes déclarations des droits"_s, u"P3-D69"_s);
    const uint32_t juste =
        g.Competence(e, 3, u"Connaître énergie, mouvement, force"_s, u"P3-D714"_s);
    // Here a letter is missing, a difference beyond case and accents, and the label is still
    // expected to be corrected.
    const uint32_t strategies = g.Competence(e, 4, u"Construire des statégies"_s, u"P3-D821"_s);
    const QStringList messages = MessagesLecture(g.Base, KLectureGrilles, false);
    // The two counted match the two labels that change, approche and strategies. The ranks 1 to 4
    // are already in sequence.
    EXPECT_TRUE(
        messages.contains(u"Correction libellé des compétences - (2 corrigées, 0 non corrigées)"_s))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(g.C(approche).Libelle, u"Connaître, comprendre les langages artistiques utilisés"_s);
    EXPECT_EQ(g.C(utilisateur).Libelle, u"Connaître les grandes déclarations des droits"_s);
    EXPECT_EQ(g.C(juste).Libelle, u"Connaître énergie, mouvement, force"_s);
    EXPECT_EQ(g.C(strategies).Libelle, u"Construire des stratégies"_s);
}

// CorrigerReperesHistoireGeographie [142], below 2017.0.2.2: the competence moves first into
// the space element, and the time element is renumbered; already there, nothing is called.
TEST(PatchsLibellesCompetences, RepereGeographiqueDeplace142) {
    TGrilleEssai g;
    // Apart from the rank, the label is what tells the two elements apart, so its exact text
    // matters, down to the typographic apostrophe of the second.
    const uint32_t temps =
        g.Element(u"Se repérer dans le temps : construire des repères historiques"_s, 1);
    const uint32_t espace =
        g.Element(u"Se repérer dans l’espace : construire des repères géographiques"_s, 2);
    const uint32_t t1 = g.Competence(temps, 1, u"Situer"_s);
    const uint32_t nommer =
        g.Competence(temps, 2, u"Nommer et localiser les grands repères géographiques."_s);
    const uint32_t t3 = g.Competence(temps, 3, u"Ordonner"_s);
    const uint32_t e1 = g.Competence(espace, 1, u"Lire"_s),
                   e2 = g.Competence(espace, 2, u"Placer"_s);

    MessagesLecture(g.Base, TypeVersion{2017, 0, 2, 0}, false);
    // nommer takes rank 1 in the space element, pushing e1 from 1 to 2 and e2 from 2 to 3. In the
    // time element its departure leaves 1 and 3, which the renumbering turns into 1 and 2.
    EXPECT_EQ(g.C(nommer).NumeroElementPilierDeCompetence, espace);
    EXPECT_EQ(g.C(nommer).Ordre, 1);
    EXPECT_EQ(g.C(e1).Ordre, 2);
    EXPECT_EQ(g.C(e2).Ordre, 3);
    EXPECT_EQ(g.C(t1).Ordre, 1);
    EXPECT_EQ(g.C(t3).Ordre, 2);
    EXPECT_TRUE(g.Services->Appels.contains(u"RecalculerOrdreDsEltPilier %1"_s.arg(temps)));

    // Cleared so that only the second reading's calls count. The version is still inside the
    // window, so the empty list shows that the patch recognises its own result rather than being
    // skipped.
    g.Services->Appels.clear();
    MessagesLecture(g.Base, TypeVersion{2017, 0, 2, 0}, false);
    EXPECT_TRUE(g.Services->Appels.isEmpty()) << g.Services->Appels.join(u'\n').toStdString();
}

// CorrigerLibelleSousItemBO2011_82 [82] at every reading, CorrigerLibellesElementsProgramme
// [121] below 27.0.2.4: the sub-item's label through its service; of the programme elements,
// only the second label exists and only it changes.
TEST(PatchsLibellesCompetences, SousItemEtElementsDeProgramme82Et121) {
    TGrilleEssai g;
    TypeSousItem s{};
    // Written with a straight apostrophe and cut short; the expected text has the typographic one
    // and goes on further.
    s.Libelle = u"Quand il s'exprime sur Internet"_s;
    s.IdSousItem = u"BO2011_82"_s;
    s.Ordre = 1;
    const uint32_t sousItem = CreerSansControle(*g.Base.XiSousItem, s);
    const uint32_t chapitre = g.Base.XiChapitreEltPgm->Creer(
        TypeChapitreEltPgm{0, u"Sciences"_s, g.Histoire, g.Palier, GPC_Ministere, 0, false});
    const auto element = [&](const QString &ALibelle) {
        return CreerSansControle(
            *g.Base.XiElementProgramme,
            TypeElementProgramme{0, QString(), ALibelle, chapitre, GPC_Ministere, 0, false});
    };
    // This label runs two sentences together; the expected result keeps only the second.
    const uint32_t second = element(u"Concevoir une expérience pour la ou les tester. Mesurer "
                                    u"des grandeurs physiques de manière directe ou indirecte"_s);
    const uint32_t autre = element(u"Observer"_s);

    MessagesLecture(g.Base, TypeVersion{27, 0, 2, 3}, false);
    EXPECT_TRUE(g.Base.XiSousItem->GetExistant(sousItem).Libelle.startsWith(
        u"Quand il s’exprime sur Internet, l’élève identifie"_s));
    EXPECT_EQ(g.Base.XiElementProgramme->GetExistant(second).Libelle,
              u"Mesurer des grandeurs physiques de manière directe ou indirecte"_s);
    EXPECT_EQ(g.Base.XiElementProgramme->GetExistant(autre).Libelle, u"Observer"_s);
    // The sub-item patch runs at every reading, so what keeps it quiet here is the label already
    // being right.
    g.Services->Appels.clear();
    MessagesLecture(g.Base, TypeVersion{27, 0, 2, 3}, false);
    EXPECT_TRUE(g.Services->Appels.isEmpty());
}

} // namespace

namespace {

// CorrigerPiliersDesMetaMatieres [129] and CorrigerPaliersDesNiveaux [130], below 2017: the
// unassigned meta-subject gets a link to every stage that lacks one, once; each national
// level its national stage, then the classes their default competences.
TEST(PatchsLibellesCompetences, PaliersDesNiveauxEtDeLaMetaMatiereNonDesignee129Et130) {
    TGrilleEssai g;
    const uint32_t cycle3 =
        g.Base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle3)
            ? g.Base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle3)
            : g.Base.XiPalier->Creer(TypePalier{0, u"Cycle 3"_s, 30, OCPA_Cycle3});
    const uint32_t sixieme = g.Base.XiNiveau->NumeroNiveauDOrigine(OCN_Pre_6EME);
    ASSERT_NE(sixieme, 0u);
    const uint32_t nonDesignee =
        g.Base.XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Util_NonDesignee);
    ASSERT_NE(nonDesignee, 0u);
    // A reference to the service's own list: it follows the clearing and the second reading below
    // without being fetched again.
    const QStringList &appels = g.Essai.Paliers->Appels;
    MessagesLecture(g.Base, TypeVersion{27, 0, 2, 0}, false);
    EXPECT_TRUE(appels.contains(u"AffecterPaliers %1 %2"_s.arg(sixieme).arg(cycle3)))
        << appels.join(u'\n').toStdString();
    // Once for the whole reading, not once per level.
    EXPECT_EQ(appels.filter(u"AffecterCompetencesParDefaut"_s).size(), 1);
    EXPECT_TRUE(appels.contains(u"Creer %1 %2"_s.arg(cycle3).arg(nonDesignee)));
    // Goes through every stage of the base, not just the two known here; 0 would mean that the
    // stage has no link to the meta-subject.
    for (const uint32_t p : g.Base.XiPalier->TousLesNumeros())
        EXPECT_NE(g.Base.XiRelationPalierPilierDeCompetence->RelationDePalierEtReferentiel(
                      p, GR_Metamatiere, nonDesignee),
                  0u)
            << p;

    // A failure of a level stops the rest: no default competences.
    g.Essai.Paliers->Appels.clear();
    g.Essai.Paliers->Lever = true;
    EXPECT_TRUE(MessagesLecture(g.Base, TypeVersion{27, 0, 2, 0}, false).isEmpty());
    // The single call is the one that raised. It also shows that no link is created again, each
    // stage having received its own by the first reading. The failure leaves no message.
    EXPECT_EQ(appels.size(), 1) << appels.join(u'\n').toStdString();
}

// The common-core link service, each call noted as elements, pillars added, pillars removed;
// a call adding Leve raises.
class TFauxServiceLienSocle : public TObjetInterfacable, public IServiceLienSoclePatch {
    TAV_INTERFACES(TFauxServiceLienSocle, TObjetInterfacable, IServiceLienSoclePatch)
public:
    TFauxServiceLienSocle() : TObjetInterfacable(true) {}
    QStringList Appels;
    uint32_t Leve = 0;
    void ModifierPiliersAffectesAuxElementsCompetence(std::span<const uint32_t> AElements,
                                                      std::span<const uint32_t> AAjoutes,
                                                      std::span<const uint32_t> ARetires) override {
        // Numbers joined by commas, an empty span giving an empty text: elements 4 and 7 with
        // pillar 12 added are noted as [4,7] +[12] -[].
        const auto texte = [](std::span<const uint32_t> A) {
            QStringList r;
            for (const uint32_t n : A) r << QString::number(n);
            return r.join(u',');
        };
        Appels << u"[%1] +[%2] -[%3]"_s.arg(texte(AElements), texte(AAjoutes), texte(ARetires));
        // Raised after the note, so the refused call can still be checked. No link is stored
        // anywhere: this service only notes.
        if (std::ranges::find(AAjoutes, Leve) != AAjoutes.end()) throw EListError(u"panne"_s);
    }
};

// CorrigerLiensSoclesGrillesParMatiere [141], below 2017.0.2.1: the history-geography lines
// call the service once per line with the elements found and the pillars that exist, each
// line counting its elements; without the pillars, or without the elements, nothing is
// called and nothing counted.
TEST(PatchsLibellesCompetences, LiensSoclesDesGrilles141) {
    TGrilleEssai g;
    const auto service = Creer<TFauxServiceLienSocle>();
    InstallerExtension(g.Base, IServiceLienSoclePatch::IID,
                       TPtr<IInterface>(static_cast<IServiceLienSoclePatch *>(service.get())));
    const TypeVersion version{2017, 0, 2, 0};
    const QString titre = u"Correction des liens socles des grilles par matière"_s;
    const uint32_t temps =
        g.Element(u"Se repérer dans le temps : construire des repères historiques"_s, 71);
    const uint32_t langages =
        g.Element(u"Pratiquer différents langages en histoire et en géographie"_s, 73);
    const uint32_t numerique = g.Element(u"S’informer dans le monde du numérique"_s, 74);
    // Reuses the pillar of this origin when there is one. Otherwise the rank is 300 plus the
    // origin, which gives pillars of different origins different ranks.
    const auto pilier = [&](TypeOrigineCreationPilier AOrigine) {
        if (const uint32_t p = g.Base.XiPilierDeCompetence->NumeroDeOrigineCreation(AOrigine))
            return p;
        TypePilierDeCompetence p{};
        p.OrigineCreation = AOrigine;
        p.Libelle = p.Code = u"Pilier %1"_s.arg(int(AOrigine));
        p.Ordre = 300 + int(AOrigine);
        return CreerSansControle(*g.Base.XiPilierDeCompetence, p);
    };
    // Has to come before the pillars are created just below, and runs only when the base starts
    // with neither of them.
    if (g.Base.XiPilierDeCompetence->NumeroDeOrigineCreation(OCPIL_HUMAIN) == 0 &&
        g.Base.XiPilierDeCompetence->NumeroDeOrigineCreation(OCPIL_CITOY) == 0) {
        EXPECT_TRUE(MessagesLecture(g.Base, version, false).filter(titre).isEmpty());
        EXPECT_TRUE(service->Appels.isEmpty());
    }
    const uint32_t humain = pilier(OCPIL_HUMAIN), citoyen = pilier(OCPIL_CITOY);
    service->Leve = citoyen;
    // Elements are counted, not calls: the line adding humain covers temps and langages, which
    // makes 2 corrected, and the refused line adding citoyen covers numerique alone, which makes 1
    // not corrected. The refusal of one line does not cost the other its count.
    EXPECT_EQ(MessagesLecture(g.Base, version, false).filter(titre),
              QStringList{titre + u" - (2 corrigées, 1 non corrigées)"_s});
    // The brackets keep the filter from matching a longer number that contains this one. temps and
    // langages share a single call, in that order.
    EXPECT_EQ(service->Appels.filter(u"+[%1]"_s.arg(humain)),
              QStringList{u"[%1,%2] +[%3] -[]"_s.arg(temps).arg(langages).arg(humain)});
    EXPECT_EQ(service->Appels.filter(u"+[%1]"_s.arg(citoyen)),
              QStringList{u"[%1] +[%2] -[]"_s.arg(numerique).arg(citoyen)});
    service->Appels.clear();
    // The bound itself is outside the window; the list is cleared just before so that earlier
    // calls do not show.
    MessagesLecture(g.Base, TypeVersion{2017, 0, 2, 1}, false);
    EXPECT_TRUE(service->Appels.isEmpty());
}

} // namespace
