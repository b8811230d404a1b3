/*
 * Emits the code of the four instantiations that the header declares extern.
 */
#include "school/cours/DomainePar.h"

template class TDomainePar<uint32_t>;
template class TDomainePar<UTypeDeuxRessources>;
template class TDomainePar<TypeEnsembleGenreRessourceEtNumero>;
template class TDomainePar<TypeGenreRessourceEtNumero>;
