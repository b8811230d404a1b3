// The patches of the competences' order inside their element, of official labels stored with
// a typing error or an old wording, of the competence filed under the wrong element, and of
// one sub-item's and two programme elements' labels.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"
#include "verify/patchs/TextesPatchs.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsLibellesCompetences, RS_OrdreCompetences, "Correction ordre des compétences")
TAV_RESSOURCE(PatchsLibellesCompetences, RS_LibellesCompetences,
              "Correction libellé des compétences")

namespace {

struct TLibelleOfficiel {
    const char16_t *IdCompetence;
    const char16_t *Libelle;
};

// Several end with a blank, which is not written.
const TLibelleOfficiel KLibellesOfficiels[] = {
    {u"P3-D42", u"Connaître, comprendre les langages artistiques utilisés "},
    {u"P3-D69", u"Connaître les grandes déclarations..."},
    {u"P3-D610", u"Connaître les règles et objectifs de l'union européenne"},
    {u"P3-D710", u"Connaître responsabilités sur environnement"},
    {u"P3-D712", u"Connaître corps humain, vivant, espèces"},
    {u"P3-D713", u"Connaître univers, matière, biosphère"},
    {u"P3-D714", u"Connaître énergie, mouvement, force "},
    {u"P3-D715", u"Connaître nombres, grandeurs, objets géométriques, données, objets aléatoires"},
    {u"P3-D716", u"Connaître objets, systèmes techniques, solutions technologiques"},
    {u"P3-D819", u"Connaître les contraintes et liberté des activités physiques"},
    {u"P3-D831", u"Connaître le monde pour exercer sa citoyenneté démocratique"},
    {u"Kv1",
     u"Connaître et maîtriser les fonctions de base d’un ordinateur et de ses périphériques"},
};

// A label replaced when it is exactly the old one (AAncien empty: whatever it is).
struct TCorrectionLibelle {
    const char16_t *IdCompetence;
    const char16_t *Ancien;
    const char16_t *Nouveau;
};

const TCorrectionLibelle KLibellesCorriges[] = {
    {u"P3-D54", u"",
     u"Il sait identifier un problème, s'engager dans une démarche de résolution, mobiliser les "
     u"connaissances nécessaires, analyser et exploiter les erreurs, mettre à l'essai plusieurs "
     u"solutions, accorder une importance particulière aux corrections."},
    {u"P3-D79", u"Obervation, Imagination, créativité, mobilisation des connaissance",
     u"Observation, imagination, créativité, mobilisation des connaissances"},
    {u"P3-D716", u"Connaitre objets, systèmes, techniques, solutions, technologiques ",
     u"Connaître objets, systèmes techniques, solutions technologiques"},
};

const QString KSousItemBO2011_82 = u"BO2011_82"_s;
const QString KLibelleSousItemBO2011_82 =
    u"Quand il s’exprime sur Internet, l’élève identifie le public auquel il s’adresse et "
    u"utilise le niveau de langue approprié. Il comprend dans quel type de sphère il situe sa "
    u"communication (notamment publique ou privée, professionnelle ou personnelle)"_s;

// The first element of that label, old, and its new label, in this order.
const std::pair<const char16_t *, const char16_t *> KLibellesElementsProgramme[] = {
    {u"Proposer une ou des hypothèses pour répondre à une question scientifique",
     u"Proposer une ou des hypothèses pour répondre à une question scientifique. Concevoir une "
     u"expérience pour la ou les tester"},
    {u"Concevoir une expérience pour la ou les tester. Mesurer des grandeurs physiques de "
     u"manière directe ou indirecte",
     u"Mesurer des grandeurs physiques de manière directe ou indirecte"},
};

// The competence of that label in the element, 0 when it has none.
uint32_t CompetenceDeLibelle(const TXiCompetence &ACompetences, uint32_t AElement,
                             const QString &ALibelle) {
    for (const uint32_t c : ACompetences.CompetencesDElement(AElement))
        if (ACompetences.GetExistant(c).Libelle == ALibelle) return c;
    return 0;
}

} // namespace

// Each meta-subject element's competences are numbered 1, 2, 3... in the order the table
// lists them: a competence out of place swaps with the one holding its rank, or takes the
// rank when none does. Three label fixes follow, uncounted.
void TListePatcheursNetBaseDizudo::CorrigerOrdreDesCompetences() {
    TBaseViVur &base = *BaseVuz();
    TXiCompetence &competences = *base.XiCompetence;
    const TXiRelationPalierPilierDeCompetence &relations = *base.XiRelationPalierPilierDeCompetence;
    TPtr<IServiceCompetencePatch> service;
    bool cherche = false;
    for (const uint32_t r : relations.TousLesNumeros()) {
        if (relations.GenreReferentielDeRelation(r) != GR_Metamatiere) continue;
        const TCardinalDynArray elements =
            base.XiElementPilierDeCompetence->ElementsDeReferentielEtPalier(
                GR_Metamatiere, relations.ReferentielDeRelation(r), relations.PalierDeRelation(r));
        for (const uint32_t e : elements) {
            int32_t k = 0;
            for (const uint32_t c : competences.CompetencesDElement(e)) {
                const TypeCompetence *competence = competences.Get(c);
                if (!competence) continue;
                ++k;
                if (competence->Ordre == k) continue;
                const uint32_t occupant = competences.CompetenceDElementEtOrdre(e, k);
                TypeCompetence modele = *competence;
                modele.Ordre = k;
                AppelerEnComptant(service, cherche, [&](IServiceCompetencePatch &AService) {
                    if (occupant == 0)
                        AService.ModifierSurModele(c, modele);
                    else
                        AService.EchangerOrdre(c, occupant);
                });
            }
        }
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsLibellesCompetences_RS_OrdreCompetences));
    for (const TCorrectionLibelle &l : KLibellesCorriges) {
        const uint32_t c = competences.CompetenceDIdCompetence(QString::fromUtf16(l.IdCompetence));
        const TypeCompetence *competence = c ? competences.Get(c) : nullptr;
        if (!competence) continue;
        const QString ancien = QString::fromUtf16(l.Ancien),
                      nouveau = QString::fromUtf16(l.Nouveau);
        if (competence->Libelle == nouveau || (!ancien.isEmpty() && competence->Libelle != ancien))
            continue;
        TypeCompetence r = *competence;
        r.Libelle = nouveau;
        SansEchec([&] { competences.ModifierArticleXi(c, r); });
    }
}

// An official label that only differs by case, accents or blanks at its ends is given its
// exact text; a label with other words is the user's and stays. Written directly.
void TListePatcheursNetBaseDizudo::CorrigerLibellesDesCompetences() {
    TXiCompetence &competences = *BaseVuz()->XiCompetence;
    const auto ecrire = [&](uint32_t ACompetence, const QString &ALibelle) {
        TypeCompetence r = competences.GetExistant(ACompetence);
        r.Libelle = ALibelle;
        CorrigerEnComptant([&] { competences.ModifierArticleXi(ACompetence, r); });
    };
    const uint32_t strategies = competences.CompetenceDIdCompetence(u"P3-D821"_s);
    const TypeCompetence *s = strategies ? competences.Get(strategies) : nullptr;
    if (s && s->Libelle == u"Construire des statégies"_s)
        ecrire(strategies, u"Construire des stratégies"_s);
    for (const TLibelleOfficiel &o : KLibellesOfficiels) {
        const uint32_t c = competences.CompetenceDIdCompetence(QString::fromUtf16(o.IdCompetence));
        const TypeCompetence *competence = c ? competences.Get(c) : nullptr;
        if (!competence) continue;
        const QString officiel = QString::fromUtf16(o.Libelle);
        const QString libelle = SansBlancs(officiel);
        if (competence->Libelle == officiel || competence->Libelle == libelle) continue;
        if (ComparerTexteSansCasseNiAccents(SansBlancs(competence->Libelle), libelle) != 0)
            continue;
        ecrire(c, libelle);
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsLibellesCompetences_RS_LibellesCompetences));
}

// "Nommer et localiser les grands repères géographiques." belongs to the space element of
// cycle 4 history-geography, first in it; the time element it leaves is renumbered.
void TListePatcheursNetBaseDizudo::CorrigerReperesHistoireGeographie() {
    TBaseViVur &base = *BaseVuz();
    const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    const uint32_t histoire =
        base.XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_HistoireGeographie);
    if (palier == 0 || histoire == 0) return;
    const TXiElementPilierDeCompetence &elements = *base.XiElementPilierDeCompetence;
    const auto element = [&](const QString &ALibelle) {
        for (const uint32_t e :
             elements.ElementsDeLibelle(GR_Metamatiere, histoire, palier, ALibelle, false))
            return e;
        return uint32_t(0);
    };
    const uint32_t temps =
        element(u"Se repérer dans le temps : construire des repères historiques"_s);
    const uint32_t espace =
        element(u"Se repérer dans l’espace : construire des repères géographiques"_s);
    TXiCompetence &competences = *base.XiCompetence;
    const uint32_t c =
        temps ? CompetenceDeLibelle(competences, temps,
                                    u"Nommer et localiser les grands repères géographiques."_s)
              : 0;
    // Without its space element, the competence would be filed under no element.
    if (c == 0 || espace == 0) return;
    const TPtr<IServiceCompetencePatch> service =
        ServiceOuAbsent<IServiceCompetencePatch>(u"IServiceCompetence"_s);
    if (!service) return;
    SansEchec([&] {
        TypeCompetence r = competences.GetExistant(c);
        r.NumeroElementPilierDeCompetence = espace;
        r.Ordre = competences.OrdreMaxDElement(espace) + 1;
        service->ModifierSurModele(c, r);
        for (int32_t k = competences.GetOrdre(c); k > 1; --k) {
            const uint32_t avant = competences.CompetenceDElementEtOrdre(espace, k - 1);
            if (avant != 0) {
                service->EchangerOrdre(c, avant);
                continue;
            }
            // A gap in the ranks is taken as it comes.
            TypeCompetence plusHaut = competences.GetExistant(c);
            plusHaut.Ordre = k - 1;
            service->ModifierSurModele(c, plusHaut);
        }
    });
    SansEchec([&] { service->RecalculerOrdreDsEltPilier(temps); });
}

void TListePatcheursNetBaseDizudo::CorrigerLibelleSousItemBO2011_82() {
    const TXiSousItem &sousItems = *BaseVuz()->XiSousItem;
    const uint32_t n = sousItems.SousItemDIdSousItem(KSousItemBO2011_82);
    const TypeSousItem *s = n ? sousItems.Get(n) : nullptr;
    if (!s || s->Libelle == KLibelleSousItemBO2011_82) return;
    const TPtr<IServiceSousItemPatch> service =
        ServiceOuAbsent<IServiceSousItemPatch>(u"IServiceSousItem"_s);
    if (service) SansEchec([&] { service->ModifierLibelle(n, KLibelleSousItemBO2011_82); });
}

// Unguarded, written directly: the second label was the first one's end.
void TListePatcheursNetBaseDizudo::CorrigerLibellesElementsProgramme() {
    TXiElementProgramme &elements = *BaseVuz()->XiElementProgramme;
    for (const auto &libelles : KLibellesElementsProgramme) {
        const QString ancien = QString::fromUtf16(libelles.first);
        for (const uint32_t n : elements.TousLesNumeros()) {
            const TypeElementProgramme *e = elements.Get(n);
            if (!e || e->Libelle != ancien) continue;
            TypeElementProgramme r = *e;
            r.Libelle = QString::fromUtf16(libelles.second);
            elements.ModifierArticleXi(n, r);
            break;
        }
    }
}
