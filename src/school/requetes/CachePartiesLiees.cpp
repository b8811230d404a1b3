/*
 * Resets and copies the linked-part answers together with their effective date, so that no answer
 * is read under another date.
 */
#include "school/requetes/CachePartiesLiees.h"

#include "school/cliques/CacheCliquesClasses.h"

using namespace Qt::StringLiterals;

TCachePartiesLiees::TCachePartiesLiees(const QString &ASorte) : FSorte(ASorte) {}

TCachePartiesLiees::~TCachePartiesLiees() = default;

void TCachePartiesLiees::Reinitialiser() {
    DateEffet = TypeDateEffet{};
    PairesLiees.clear();
    PairesNonLiees.clear();
    PartiesParPartie.clear();
    Jours.clear();
}

void TCachePartiesLiees::Assign(const TObjetTransactionnel &ASource) {
    const auto &source = static_cast<const TCachePartiesLiees &>(ASource);
    DateEffet = source.DateEffet;
    PairesLiees = source.PairesLiees;
    PairesNonLiees = source.PairesNonLiees;
    PartiesParPartie = source.PartiesParPartie;
    // The day caches are held by unique pointers, so the old ones are dropped and each of the
    // source's is cloned; FSorte is left to CreerInstance.
    Jours.clear();
    Jours.reserve(source.Jours.size());
    for (const auto &jour : source.Jours) Jours.push_back(jour->Cloner(u"Assign"_s));
}

std::unique_ptr<TObjetTransactionnel> TCachePartiesLiees::CreerInstance() const {
    return std::make_unique<TCachePartiesLiees>(FSorte);
}
