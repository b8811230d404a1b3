/*
 * Builds, copies and clones the cache of answers per session and course, giving a transaction what
 * it needs to keep and restore a copy.
 */
#include "school/requetes/CacheCoursGenantSession.h"

TCacheCoursGenantSession::TCacheCoursGenantSession()
    : FReponses(TMapping<TypeNumerosSessionCours, bool>::CreateSimple(false)) {}

void TCacheCoursGenantSession::Assign(const TObjetTransactionnel &ASource) {
    FReponses = static_cast<const TCacheCoursGenantSession &>(ASource).FReponses;
}

std::unique_ptr<TObjetTransactionnel> TCacheCoursGenantSession::CreerInstance() const {
    return std::make_unique<TCacheCoursGenantSession>();
}
