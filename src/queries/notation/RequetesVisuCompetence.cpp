/*
 * Builds display texts for the competence tree by climbing from a record to its ancestors through
 * the tables held by reference: a sub-item leads to its competence, the competence to its element,
 * and the element to a referential that is either a pillar or a meta-subject. Numeric codes chain
 * the orders met on that climb, and AvecReferentiel then puts the referential's own code in front.
 * An unknown starting number gives an empty string, while a missing ancestor only leaves a 0 in
 * its place in the code. No method keeps anything between calls.
 */
#include "queries/notation/RequetesVisuCompetence.h"

#include "queries/base/TextesVisu.h"
#include "school/notation/NiveauEquivalenceCE.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

QString TRequetesVisuCompetence::StrLibellePilier(uint32_t APilier, bool AAvecCode) const {
    const TypePilierDeCompetence *p = FPiliers.Get(APilier);
    if (!p) return QString();
    // A pillar without a code falls back to its label alone, so no lone " - " appears in front.
    // The two-argument arg() fills both places in one pass, so a "%1" inside a label is left as
    // text.
    const QString code = AAvecCode ? FPiliers.CodeDomaineSocle(APilier) : QString();
    return code.isEmpty() ? p->Libelle : u"%1 - %2"_s.arg(code, p->Libelle);
}

QString TRequetesVisuCompetence::StrLibellesDesPiliers(std::span<const uint32_t> APiliers,
                                                       bool ATries,
                                                       const QString &ASeparateur) const {
    std::vector<uint32_t> piliers(APiliers.begin(), APiliers.end());
    if (ATries) {
        // Unknown pillars go before the sort, so the comparison asks for the rank of existing
        // pillars only. The stable sort keeps pillars of equal rank in the order given by the
        // caller.
        std::erase_if(piliers, [&](uint32_t p) { return !FPiliers.Get(p); });
        std::stable_sort(piliers.begin(), piliers.end(), [&](uint32_t a, uint32_t b) {
            return FPiliers.GetOrdre(a) < FPiliers.GetOrdre(b);
        });
    }
    QStringList libelles;
    for (const uint32_t p : piliers) {
        // Without sorting, unknown pillars are still in the list, and their empty label drops them
        // here. The test follows the trimming, so "A", "" and "B" joined with ", " give "A, B"
        // with no doubled separator.
        const QString libelle = ElaguerVisu(StrLibellePilier(p, false));
        if (!libelle.isEmpty()) libelles << libelle;
    }
    return libelles.join(ASeparateur);
}

QString TRequetesVisuCompetence::StrCodeReferentiel(const TypeReferentiel &AReferentiel) const {
    if (AReferentiel.Numero == 0) return QString();
    // Every genre other than the pillar is looked up as a meta-subject, so a new genre would need
    // its own branch before this point.
    if (AReferentiel.Genre == GR_PilierDeCompetence)
        return FPiliers.CodeDomaineSocle(AReferentiel.Numero);
    const TypeMetaMatiere *m = FMetaMatieres.Get(AReferentiel.Numero);
    return m ? m->Libelle : QString();
}

QString TRequetesVisuCompetence::AvecReferentiel(const TypeElementPilierDeCompetence &AElement,
                                                 bool ASansReferentiel,
                                                 const QString &ACode) const {
    if (ASansReferentiel) return ACode;
    // With a referential coded "D1", the code "2.3" becomes "D1 - 2.3"; an empty referential code
    // leaves "2.3" as it is.
    const QString referentiel = StrCodeReferentiel(
        TypeReferentiel::Create(AElement.GenreReferentiel, AElement.NumeroReferentiel));
    return referentiel.isEmpty() ? ACode : u"%1 - %2"_s.arg(referentiel, ACode);
}

QString TRequetesVisuCompetence::StrCodeElementPilier(uint32_t AElement,
                                                      bool ASansReferentiel) const {
    const TypeElementPilierDeCompetence *e = FElements.Get(AElement);
    return e ? AvecReferentiel(*e, ASansReferentiel, QString::number(e->Ordre)) : QString();
}

QString TRequetesVisuCompetence::StrLibelleElementPilier(uint32_t AElement) const {
    const TypeElementPilierDeCompetence *e = FElements.Get(AElement);
    return e ? e->Libelle : QString();
}

QString TRequetesVisuCompetence::StrCodeCompetence(uint32_t ACompetence,
                                                   bool ASansReferentiel) const {
    const TypeCompetence *c = FCompetences.Get(ACompetence);
    if (!c) return QString();
    const TypeElementPilierDeCompetence *e = FElements.Get(c->NumeroElementPilierDeCompetence);
    // A competence of order 3 under an element of order 2 gives "2.3". If the element is not found
    // the code is "0.3", and no referential can be added because it is reached through the
    // element.
    const QString code = u"%1.%2"_s.arg(e ? e->Ordre : 0).arg(c->Ordre);
    return e ? AvecReferentiel(*e, ASansReferentiel, code) : code;
}

QString TRequetesVisuCompetence::AvecNiveau(const TypeCompetence &ACompetence,
                                            const QString &ALibelle) const {
    const QString libelle = ElaguerVisu(ALibelle);
    // The empty case leaves before the level is added, otherwise a competence without a label
    // would show as a bare level in brackets.
    if (libelle.isEmpty() || ACompetence.NiveauEquivalenceCE == TNECE_Aucun) return libelle;
    const TypeElementPilierDeCompetence *e =
        FElements.Get(ACompetence.NumeroElementPilierDeCompetence);
    // The level is shown only when the element is found and its referential passes the
    // foreign-language test; otherwise the trimmed label comes back alone.
    if (!e || !FRequetesCompetence.EstReferentielLVE(
                  TypeReferentiel::Create(e->GenreReferentiel, e->NumeroReferentiel)))
        return libelle;
    return u"[%1] %2"_s.arg(
        LibelleNiveauEquivalenceCE(ACompetence.NiveauEquivalenceCE, false, false), libelle);
}

QString TRequetesVisuCompetence::StrLibelleCompetence(uint32_t ACompetence,
                                                      bool AAvecNiveau) const {
    const TypeCompetence *c = FCompetences.Get(ACompetence);
    if (!c) return QString();
    return AAvecNiveau ? AvecNiveau(*c, c->Libelle) : c->Libelle;
}

QString TRequetesVisuCompetence::StrLibelleLongCompetence(uint32_t ACompetence, bool ALibelleSiVide,
                                                          bool AAvecNiveau) const {
    const TypeCompetence *c = FCompetences.Get(ACompetence);
    if (!c) return QString();
    // The short label stands in only when the long one is empty and the caller allows it.
    // Otherwise an empty long label stays empty, and AvecNiveau adds no level to it.
    const QString libelle =
        c->LibelleLong.isEmpty() && ALibelleSiVide ? c->Libelle : c->LibelleLong;
    return AAvecNiveau ? AvecNiveau(*c, libelle) : libelle;
}

QString TRequetesVisuCompetence::StrCodeSousItem(uint32_t APalier, uint32_t ASousItem,
                                                 bool ASansReferentiel) const {
    const TypeSousItem *s = FSousItems.Get(ASousItem);
    if (!s) return QString();
    const TypeCompetence *c = FCompetences.Get(s->NumeroCompetence);
    const TypeElementPilierDeCompetence *e =
        c ? FElements.Get(c->NumeroElementPilierDeCompetence) : nullptr;
    const TypePalier *palier = FPaliers.Get(APalier);
    // This branch returns the stored code without any referential, whatever ASansReferentiel says.
    // An unknown stage fails the test and takes the numeric code below.
    if (e && e->GenreReferentiel == GR_PilierDeCompetence &&
        FPiliers.EstPilierINFCOM(e->NumeroReferentiel) && palier &&
        (palier->OrigineCreation == OCPA_Cycle3 || palier->OrigineCreation == OCPA_Cycle4 ||
         palier->OrigineCreation == OCPA_Lycee))
        return s->Code;
    // Orders 2, 3 and 1 give "2.3.1". Without the element the code is "0.3.1", and without the
    // competence it is "0.0.1", since the element can't be reached either.
    const QString code = u"%1.%2.%3"_s.arg(e ? e->Ordre : 0).arg(c ? c->Ordre : 0).arg(s->Ordre);
    return e ? AvecReferentiel(*e, ASansReferentiel, code) : code;
}

QString TRequetesVisuCompetence::StrLibelleSousItem(uint32_t ASousItem) const {
    const TypeSousItem *s = FSousItems.Get(ASousItem);
    return s ? s->Libelle : QString();
}
