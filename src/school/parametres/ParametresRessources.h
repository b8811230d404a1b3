/*
 * Describes the naming and weighting parameters as one list numbered 1 to 11, from which the
 * fields and accessors are generated. The reading interface, the RW one that extends it and
 * _TParametresRessources all come from that list; TParametresRessources adds the default values
 * and the country's settings. The three tables each run from 0 to 3, so code that fills them must
 * supply four entries. InitialiserSelonPays sets all eleven fields.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/NommagePartieVuz.h"
#include "school/types/OptionsNommageGroupe.h"
#include "school/types/ParametresSelonPays.h"

using TGenreOptionsNomGroupe = TGenreEnumeration<TEnumOptionsNomGroupe>;

// How class parts, partitions, split parts and groups are named, the quota of a new
// teacher, and whether weightings are clipped (published: the service sums follow it).
// Numbered from 1.
#define TAV_PROPRIETES_Ressources(CHAMP, TABLEAU, X)                                               \
    CHAMP(X, 1, PrefixerPartieAvecClasse, TGenreBooleen, , )                                       \
    CHAMP(X, 2, PrefixerPartieAvecMatiere, TGenreBooleen, , )                                      \
    CHAMP(X, 3, PrefixePartieStd, TGenreString, , )                                                \
    TABLEAU(X, 4, NomPartiePredefini, TGenreString, AGenreNom, TypeNomPartiePredefini, 0, 3, , )   \
    TABLEAU(X, 5, NomPartitionPredefini, TGenreString, AGenreNom, TypeNomPartitionPredefini, 0, 3, \
            , )                                                                                    \
    CHAMP(X, 6, PrefixerPartiesDblAvecClasse, TGenreBooleen, , )                                   \
    CHAMP(X, 7, SuffixePartiesDbl, TGenreString, , )                                               \
    TABLEAU(X, 8, PaternNomGroupe, TGenreOptionsNomGroupe, AIndexParternGroupe,                    \
            TypeRangNommageGroupe, 0, 3, , )                                                       \
    CHAMP(X, 9, SuffixeNomGroupe, TGenreString, , )                                                \
    CHAMP(X, 10, ValeurQuotiteProfesseurParDefaut, TGenreDuree, , )                                \
    CHAMP(X, 11, EcretagePonderation, TGenreBooleen, , "ECRETAGEPONDERATION")
// Empty because this block declares no derived value.
#define TAV_DERIVES_Ressources(DERIVE, X)

// The list feeds both interfaces, so a field added to it gets its reader here and its setter in
// the RW interface.
#define TAV_METHODES_IParametresRessources(M) TAV_BLOC_LECTURE(Ressources, M)
// The GUID identifies the interface and must stay distinct from that of the RW one below.
TAV_INTERFACE_DECRITE(IParametresRessources, IInterface, "{2A173D0E-5660-41DF-B5E2-03316E8553AC}",
                      TAV_METHODES_IParametresRessources)
#define TAV_METHODES_IParametresRessourcesRW(M) TAV_BLOC_ECRITURE(Ressources, M)
TAV_INTERFACE_DECRITE(IParametresRessourcesRW, IParametresRessources,
                      "{EE446E96-E709-42F8-AED3-61BAEF8E5A13}",
                      TAV_METHODES_IParametresRessourcesRW)

class _TParametresRessources : public TParametresBase, public IParametresRessourcesRW {
    // The reading interface is named as well, though the class inherits it only through the RW
    // one.
    TAV_INTERFACES(_TParametresRessources, TParametresBase, IParametresRessources,
                   IParametresRessourcesRW)
    TAV_CLASSE(_TParametresRessources, TParametresBase)
    TAV_BLOC_GENERE(Ressources)
};

// Adds to the generated class what the list cannot express: defaults that depend on the country
// and the language, and a direct answer on the clipping.
class TParametresRessources : public _TParametresRessources {
    TAV_CLASSE(TParametresRessources, _TParametresRessources)
public:
    // The values of a new base in the interface language, written without setters; keeps a
    // copy of AParametres.
    void InitialiserSelonPays(const TypeParametresSelonPays &AParametres);
    // The clipping in force, which the service computations ask.
    bool EcretagePonderationActive() { return FEcretagePonderation; }
    // Refers to the copy held by the block, so it is valid only while the block lives and changes
    // with the next InitialiserSelonPays.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // Counted in QString characters, hence the type, which is the one QString::left takes.
    // InitialiserSelonPays applies it to the default partition names; the field list itself states
    // no length.
    static constexpr qsizetype LongueurNomPartitionMax = 20;

private:
    // Has no number in the list above; InitialiserSelonPays replaces it whole. The quota and the
    // clipping are also copied into fields of their own, so a setter that changes one of those
    // leaves this copy as it was.
    TypeParametresSelonPays FParametresSelonPays;
};
