/*
 * Declares a two-value settings block and the enumeration that one of those values uses. The
 * property list ties each field to its kind, and the reading and writing interfaces and the
 * generated class are attached to it through the block name. The final class adds the initial
 * values.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "school/parametres/DeclarationBloc.h"

#include <cstdint>

enum TypeOptionExportMMNonCalculees : uint8_t { PasDExport, ExportObligatoire, ExportSouple };
// The texts stand in the order of the enumerators, value 1 going with "ExportObligatoire". A new
// enumerator needs its text at the same position.
TAV_INFO_TYPE_ENUMERATION(TypeOptionExportMMNonCalculees, u"PasDExport", u"ExportObligatoire",
                          u"ExportSouple")
using TGenreOptionExportMMNonCalculees = TGenreEnumeration<TypeOptionExportMMNonCalculees>;

// Two options of the national-exam export.
#define TAV_PROPRIETES_ExportNotanet(CHAMP, TABLEAU, X)                                            \
    CHAMP(X, 0, OptionExportMMNonCalculees, TGenreOptionExportMMNonCalculees, , )                  \
    CHAMP(X, 1, OptionExportMMFacultative, TGenreBooleen, , )
// No derived values: both options are stored as they are.
#define TAV_DERIVES_ExportNotanet(DERIVE, X)

#define TAV_METHODES_IParametresExportNotanet(M) TAV_BLOC_LECTURE(ExportNotanet, M)
TAV_INTERFACE_DECRITE(IParametresExportNotanet, IInterface,
                      "{605AFA03-970A-4455-BE86-C42CB70D35E1}",
                      TAV_METHODES_IParametresExportNotanet)
#define TAV_METHODES_IParametresExportNotanetRW(M) TAV_BLOC_ECRITURE(ExportNotanet, M)
TAV_INTERFACE_DECRITE(IParametresExportNotanetRW, IParametresExportNotanet,
                      "{19DBEAFF-7091-4C24-84C7-6582EB27DEA2}",
                      TAV_METHODES_IParametresExportNotanetRW)

class _TParametresExportNotanet : public TParametresBase, public IParametresExportNotanetRW {
    TAV_INTERFACES(_TParametresExportNotanet, TParametresBase, IParametresExportNotanet,
                   IParametresExportNotanetRW)
    TAV_CLASSE(_TParametresExportNotanet, TParametresBase)
    TAV_BLOC_GENERE(ExportNotanet)
};

class TParametresExportNotanet : public _TParametresExportNotanet {
    TAV_CLASSE(TParametresExportNotanet, _TParametresExportNotanet)
public:
    void InitialiserNouvelleBase();
};
