/*
 * Stores the appreciations written for a pupil, class, service, period and rank, and composes the
 * text shown for a service from its own and its linked services' appreciations. List searches use
 * the index whose leading columns fit the question, and the exact lookup uses the unique five-part
 * key. Composing a text relies on that exact lookup for each service it visits, walking the links
 * recursively with the current path as shared state.
 */
#include "school/notation/Appreciation.h"

#include "core/socle/Format.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

TXiAppreciation_Base::TXiAppreciation_Base(TXiClasse &AClasses, TXiEleve &AEleves,
                                           TXiPeriodeNotation &APeriodes, TXiService &AServices)
    : TXiClientServeur(u"TXiAppreciation"_s), FClasses(AClasses), FEleves(AEleves),
      FPeriodes(APeriodes), FServices(AServices) {
    const QString eleve = u"NumeroEleve"_s, classe = u"NumeroClasse"_s,
                  service = u"NumeroService"_s, periode = u"NumeroPeriodeNotation"_s,
                  rang = u"Rang"_s;
    // At most one appreciation exists for a given pupil, class, service, period and rank.
    FIndexCle = CreerIndex(true, {eleve, classe, service, periode, rang});
    FIndexService = CreerIndex(false, {service});
    FIndexEleveService = CreerIndex(false, {eleve, service});
    FIndexPeriode = CreerIndex(false, {periode});
    FIndexClassePeriodeRang = CreerIndex(false, {classe, periode, rang});
    FIndexElevePeriodeClasse = CreerIndex(false, {eleve, periode, classe});
}

void TXiAppreciation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Only the class is required; pupil, period and service may be 0.
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, true);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
}

uint32_t TXiAppreciation::NumeroAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                             uint32_t APeriode, uint32_t ARang) const {
    // Values follow the field order of TypeAppreciation; the last two fields stay empty because
    // the index doesn't compare them.
    const TypeAppreciation cle{0, AEleve, AClasse, AService, APeriode, ARang, {}, {}};
    return FIndexCle->NumeroDeCle(&cle);
}

bool TXiAppreciation::TrouverAppreciationGenerale(uint32_t AEleve, uint32_t ARang, uint32_t AClasse,
                                                  uint32_t APeriode, uint32_t &ANumero) const {
    // A general appreciation is one stored with service 0.
    ANumero = NumeroAppreciation(AEleve, AClasse, 0, APeriode, ARang);
    return ANumero != 0;
}

TCardinalDynArray TXiAppreciation::AppreciationsDeClasse(uint32_t AClasse) const {
    // Only the first of the three index columns is compared, so every period and rank of the class
    // comes back.
    return NumerosDeChamp(*FIndexClassePeriodeRang, &TypeAppreciation::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiAppreciation::AppreciationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexElevePeriodeClasse, &TypeAppreciation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiAppreciation::AppreciationsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeAppreciation::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray TXiAppreciation::AppreciationsDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexService, &TypeAppreciation::NumeroService, AService);
}

TCardinalDynArray TXiAppreciation::AppreciationsDEleveEtService(uint32_t AEleve,
                                                                uint32_t AService) const {
    TypeAppreciation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroService = AService;
    return FIndexEleveService->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAppreciation::AppreciationsDePeriodeEtService(uint32_t APeriode,
                                                                   uint32_t AService) const {
    TCardinalDynArray periode = AppreciationsDePeriode(APeriode),
                      service = AppreciationsDeService(AService), r;
    // No index joins period and service, so two lists are intersected. Both must be sorted for
    // set_intersection: {4, 9, 12} and {9, 12, 20} give {9, 12}, in ascending order.
    std::sort(periode.begin(), periode.end());
    std::sort(service.begin(), service.end());
    std::set_intersection(periode.begin(), periode.end(), service.begin(), service.end(),
                          std::back_inserter(r));
    return r;
}

QString TXiAppreciation::IntituleAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                              uint32_t AClasse, uint32_t APeriode,
                                              bool AAvecServicesLies) const {
    // The path starts empty for each request and lives only as long as the recursion.
    std::vector<uint32_t> chemin;
    return IntituleSurChemin(AService, AEleve, ARang, AClasse, APeriode, AAvecServicesLies, chemin);
}

QString TXiAppreciation::IntituleSurChemin(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                           uint32_t AClasse, uint32_t APeriode,
                                           bool AAvecServicesLies,
                                           std::vector<uint32_t> &AChemin) const {
    QString r;
    if (const TypeAppreciation *a =
            Get(NumeroAppreciation(AEleve, AClasse, AService, APeriode, ARang)))
        r = a->Intitule;
    // Linked services are consulted only on request and for an existing service. A co-taught
    // service always adds their texts to its own; another service does so only when it has no text
    // itself.
    if (!AAvecServicesLies || !FServices.Existe(AService) ||
        !(FServices.EstEnCoEnseignement(AService) || r.isEmpty()))
        return r;
    TypeEnsembleCardinal lies = FServices.SousServices(AService);
    // Gathered in a set, so a service that is both a sub-service and attached is visited once at
    // this level.
    for (const uint32_t s : FServices.ServicesRattaches(AService, false)) lies.Add(s);
    // The path holds the services being expanded, from the first one down to this one.
    AChemin.push_back(AService);
    for (const uint32_t s : lies) {
        // Stops circular links. If 5 and 7 are linked to each other, starting from 5 visits 7 with
        // the path 5, 7, where 5 is skipped.
        if (std::find(AChemin.begin(), AChemin.end(), s) != AChemin.end()) continue;
        r = Format(
            u"%s %s"_s, r,
            IntituleSurChemin(s, AEleve, ARang, AClasse, APeriode, AAvecServicesLies, AChemin));
    }
    // Removed on the way out, so the path blocks only ancestors: a service reached through two
    // separate branches contributes in both.
    AChemin.pop_back();
    return r;
}
