/*
 * Defines the live and default records, and binds the wrapper to both.
 */
#include "core/options/OptionsCommunProduits.h"

TypeOptionsCommunProduits OptionsCommunProduits;
const TypeOptionsCommunProduits DefautsOptionsCommunProduits;

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TParent(OptionsCommunProduits, DefautsOptionsCommunProduits) {}
