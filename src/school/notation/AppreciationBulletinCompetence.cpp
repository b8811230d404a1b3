/*
 * Holds the appreciations of the competence report card, finds them by key, and decides which
 * records are acceptable. Lookups fill a key and match it against all or the first fields of an
 * index. The text methods build on the number lookups, joining several rows where needed. The
 * validity rules are static and look at the record alone: EstAppreciationValide combines the
 * smaller ones and adds the rule that depends on the report card's layout.
 */
#include "school/notation/AppreciationBulletinCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLigne = TypeAppreciationBulletinCompetence;

TXiAppreciationBulletinCompetence_Base::TXiAppreciationBulletinCompetence_Base(
    TXiClasse &AClasses, TXiElementPilierDeCompetence &AElements, TXiEleve &AEleves,
    TXiMatiere &AMatieres, TXiPeriodeNotation &APeriodes, TXiPilierDeCompetence &APiliers,
    TXiService &AServices)
    : TXiClientServeur(u"TXiAppreciationBulletinCompetence"_s), FClasses(AClasses),
      FElements(AElements), FEleves(AEleves), FMatieres(AMatieres), FPeriodes(APeriodes),
      FPiliers(APiliers), FServices(AServices) {
    const QString eleve = u"NumeroEleve"_s, classe = u"NumeroClasse"_s,
                  periode = u"NumeroPeriodeNotation"_s, pilier = u"NumeroPilierDeCompetence"_s,
                  service = u"NumeroService"_s, matiere = u"NumeroMatiere"_s,
                  element = u"NumeroElementPilierDeCompetence"_s, type = u"TypeApp"_s;
    // All eight fields together identify a row, so one pupil may have several appreciations in a
    // period as long as pillar, service, subject, element or kind differs. The pupil comes first
    // because AppreciationsDEleve searches on that field alone.
    FIndexCle = CreerIndex(true, {eleve, classe, periode, pilier, service, matiere, element, type});
    // Searched on one, three or all five of its fields. The kind stands before the class so that
    // service, period and kind can be matched for every class at once.
    FIndexServicePeriode = CreerIndex(false, {service, periode, type, classe, eleve});
    FIndexClasse = CreerIndex(false, {classe});
    FIndexElement = CreerIndex(false, {element});
    FIndexMatiere = CreerIndex(false, {matiere});
    FIndexPeriode = CreerIndex(false, {periode});
    FIndexPilier = CreerIndex(false, {pilier});
}

void TXiAppreciationBulletinCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The class is the one mandatory link. A period of 0 is let through here, although
    // EstAppreciationValide refuses it.
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroElementPilierDeCompetence"_s}, &FElements, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, true);
    DeclarerReferencement({u"NumeroPilierDeCompetence"_s}, &FPiliers, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
}

uint32_t TXiAppreciationBulletinCompetence::NumeroAppreciationBulletinCompetence(
    uint32_t AEleve, uint32_t AClasse, uint32_t APeriode, uint32_t APilier, uint32_t AService,
    uint32_t AMatiere, uint32_t AElement, TypeAppreciationGenerale ATypeApp) const {
    // Positional, in the order of the record's fields, which differs from the order of the
    // parameters' names only by the leading number, left at 0 because the index does not use it.
    const TypeLigne cle{0,        AEleve,   AClasse,  APeriode, APilier,
                        AService, AMatiere, AElement, ATypeApp, {}};
    return FIndexCle->NumeroDeCle(&cle);
}

uint32_t TXiAppreciationBulletinCompetence::NumeroAppreciationBulletinCompetenceSansGenre(
    uint32_t AEleve, uint32_t AClasse, uint32_t APeriode, uint32_t APilier, uint32_t AService,
    uint32_t AMatiere, uint32_t AElement) const {
    return NumeroAppreciationBulletinCompetence(AEleve, AClasse, APeriode, APilier, AService,
                                                AMatiere, AElement, AG_Assiduite);
}

TCardinalDynArray TXiAppreciationBulletinCompetence::AppreciationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasse, &TypeLigne::NumeroClasse, AClasse);
}

TCardinalDynArray
TXiAppreciationBulletinCompetence::AppreciationsDElementPilier(uint32_t AElement) const {
    return NumerosDeChamp(*FIndexElement, &TypeLigne::NumeroElementPilierDeCompetence, AElement);
}

TCardinalDynArray TXiAppreciationBulletinCompetence::AppreciationsDEleve(uint32_t AEleve) const {
    // Needs no index of its own: the pupil is the first field of the unique one.
    return NumerosDeChamp(*FIndexCle, &TypeLigne::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiAppreciationBulletinCompetence::AppreciationsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeLigne::NumeroMatiere, AMatiere);
}

TCardinalDynArray
TXiAppreciationBulletinCompetence::AppreciationsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeLigne::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray TXiAppreciationBulletinCompetence::AppreciationsDePilier(uint32_t APilier) const {
    return NumerosDeChamp(*FIndexPilier, &TypeLigne::NumeroPilierDeCompetence, APilier);
}

TCardinalDynArray
TXiAppreciationBulletinCompetence::AppreciationsDeService(uint32_t AService) const {
    // Covers every period and every kind, unlike the lookups below, which keep to AG_Assiduite.
    return NumerosDeChamp(*FIndexServicePeriode, &TypeLigne::NumeroService, AService, 1);
}

TCardinalDynArray
TXiAppreciationBulletinCompetence::AppreciationsDeServiceEtPeriode(uint32_t AService,
                                                                   uint32_t APeriode) const {
    // Rows without a service or period carry 0 there, so an unguarded 0 would match them as if it
    // were a real number.
    if (AService == 0 || APeriode == 0) return {};
    TypeLigne cle{};
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    cle.TypeApp = AG_Assiduite;
    // Three fields compared: service, period and kind. Class and pupil stay out, so rows of the
    // whole class and of single pupils come back together.
    return FIndexServicePeriode->NumerosDeCle(&cle, 3);
}

bool TXiAppreciationBulletinCompetence::ExisteAppreciationDeServiceEtPeriode(
    uint32_t AService, uint32_t APeriode) const {
    return !AppreciationsDeServiceEtPeriode(AService, APeriode).isEmpty();
}

TCardinalDynArray TXiAppreciationBulletinCompetence::AppreciationsDeServicePeriodeClasseEleve(
    uint32_t AService, uint32_t APeriode, uint32_t AClasse, uint32_t AEleve) const {
    // The pupil is not tested, since 0 is a valid value for it, whereas a class of 0 names
    // nothing.
    if (AService == 0 || APeriode == 0 || AClasse == 0) return {};
    TypeLigne cle{};
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    cle.TypeApp = AG_Assiduite;
    cle.NumeroClasse = AClasse;
    cle.NumeroEleve = AEleve;
    // Without a count, all five fields of the index must match. Several rows can still come back,
    // as the pillar is not among them: one service assessed under two pillars gives two rows.
    return FIndexServicePeriode->NumerosDeCle(&cle);
}

QString TXiAppreciationBulletinCompetence::TexteAppreciation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLigne::Appreciation);
}

QString TXiAppreciationBulletinCompetence::TexteAppreciationsDeServicePeriodeClasseEleve(
    uint32_t AService, uint32_t APeriode, uint32_t AClasse, uint32_t AEleve) const {
    QString r;
    for (const uint32_t n :
         AppreciationsDeServicePeriodeClasseEleve(AService, APeriode, AClasse, AEleve)) {
        // Trimming comes before the test, so a text made of spaces counts as empty and adds no
        // blank line. Texts " Bon ", "  " and "Fragile" give "Bon\r\nFragile".
        const QString texte = TexteAppreciation(n).trimmed();
        if (texte.isEmpty()) continue;
        r = r.isEmpty() ? texte : r + u"\r\n"_s + texte;
    }
    return r;
}

namespace {
// True when pillar, service, subject and element are all 0. Pupil, class and period are not looked
// at.
bool SansRattachement(const TypeLigne &A) {
    return A.NumeroPilierDeCompetence == 0 && A.NumeroService == 0 && A.NumeroMatiere == 0 &&
           A.NumeroElementPilierDeCompetence == 0;
}
} // namespace

bool TXiAppreciationBulletinCompetence::EstAppreciationCompetenceValide(const TypeLigne &ARecord) {
    // Each comparison counts as 0 or 1. Service 12 alone gives 1 and passes; service 12 with
    // subject 5 gives 2 and fails, as does a pillar with none of the three.
    const int nommes = (ARecord.NumeroService != 0) + (ARecord.NumeroMatiere != 0) +
                       (ARecord.NumeroElementPilierDeCompetence != 0);
    return ARecord.TypeApp == AG_Assiduite && ARecord.NumeroPilierDeCompetence > 0 && nommes == 1;
}

bool TXiAppreciationBulletinCompetence::EstAppreciationGeneraleValide(const TypeLigne &ARecord) {
    // AG_CPE is left out because it has its own rule below; AG_Assiduite passes when nothing is
    // attached.
    return ARecord.TypeApp != AG_CPE && SansRattachement(ARecord);
}

bool TXiAppreciationBulletinCompetence::EstAppreciationCPEValide(const TypeLigne &ARecord) {
    return ARecord.TypeApp == AG_CPE && SansRattachement(ARecord);
}

bool TXiAppreciationBulletinCompetence::EstAppreciationDeClasseValide(const TypeLigne &ARecord) {
    return (ARecord.TypeApp == AG_Assiduite || ARecord.TypeApp == AG_CPE) &&
           SansRattachement(ARecord) && ARecord.NumeroEleve == 0;
}

bool TXiAppreciationBulletinCompetence::EstAppreciationValide(
    const TypeLigne &ARecord, TypeOrdreDAffichageCorpsBulletinCompetence AOrdre) {
    // Checked first, as it holds for pupils and classes and for every kind.
    if (ARecord.NumeroClasse == 0 || ARecord.NumeroPeriodeNotation == 0) return false;
    if (ARecord.NumeroEleve != 0) {
        switch (ARecord.TypeApp) {
        case AG_Autonomie:
        case AG_Globale:
        case AG_Commentaire1:
        case AG_Commentaire2:
        case AG_Commentaire3: return EstAppreciationGeneraleValide(ARecord);
        case AG_CPE: return EstAppreciationCPEValide(ARecord);
        case AG_Mention: return false;
        case AG_Assiduite:
            // With nothing attached, this is a general appreciation and is accepted at once.
            // Otherwise it leaves the switch for the layout rule below.
            if (EstAppreciationGeneraleValide(ARecord)) return true;
            break;
        }
    } else {
        if (ARecord.TypeApp != AG_Assiduite) return true;
        if (EstAppreciationDeClasseValide(ARecord)) return true;
    }
    // Of kind AG_Assiduite and tied to something: a pillar's is bound by the layout.
    if (!EstAppreciationCompetenceValide(ARecord)) return true;
    // Exactly one of the three is true here, since EstAppreciationCompetenceValide has just
    // passed.
    const bool service = ARecord.NumeroService > 0, matiere = ARecord.NumeroMatiere > 0,
               element = ARecord.NumeroElementPilierDeCompetence > 0;
    // The layout decides what a pillar's appreciation may name. With service 12 and no element,
    // tODBC_Service accepts the record and tODBC_DomaineService refuses it; with element 8 alone
    // the answers are reversed.
    switch (AOrdre) {
    case tODBC_ServiceDomaine:
    case tODBC_Service: return (service || matiere) && !element;
    case tODBC_DomaineService: return element;
    }
    // Reached for a layout not listed above, which sets no restriction.
    return true;
}
