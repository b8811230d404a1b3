/*
 * Keeps the identifiers that outside sources give to resources and translates in both directions.
 * One unique index leads from a source and a resource to the row, another from an identifier back
 * to it, leaving out rows marked JamaisRapproche. Identifiers stay enciphered and are compared
 * through their login type, so both write methods first check that the new one deciphers. The
 * lookups build a partial key, get a row number from an index, then read the wanted field.
 */
#include "school/synchro/IdSourceIdentifiant.h"

#include "core/crypto/ChiffrementSecrets.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Case and accents ignored whatever the identifiers' own modes, so that the key never holds
// two identifiers that differ by them only.
int32_t ComparerIdentifiantsSources(const void *A, const void *B) {
    // A and B point to the field, not to the whole row. "É12" and "e12" compare equal here, so the
    // unique key treats them as one identifier.
    return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre *>(A),
                                      *static_cast<const TypeLoginChiffre *>(B),
                                      OptionComparaisonSansCasse | OptionComparaisonSansAccents);
}

// Works by attempt: ValeurEnClair raises when the identifier does not decipher, and that error
// stops the caller before it writes. The clear text serves no other purpose and is wiped at once.
void VerifierDechiffrable(const TypeIdSourceIdentifiant &ARecord) {
    QString clair = ARecord.Identifiant.ValeurEnClair();
    EffacerTexte(clair);
}

// Builds a search key for the indexes. Fields not passed keep their zero or default value;
// JamaisRapproche is thus false, which places the key among the rows that the identifier index
// holds.
TypeIdSourceIdentifiant CleSourceRessource(uint32_t ASource,
                                           TypeGenreRessourceSourceIdentifiant AGenre,
                                           uint32_t ARessource) {
    TypeIdSourceIdentifiant cle{};
    cle.NumeroSourceIdentifiant = ASource;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return cle;
}
} // namespace

TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base(
    TXiClasse &AClasses, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiGroupe &AGroupes, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiMatiere &AMatieres, TXiClientServeur_ &, TXiProfesseur &AProfesseurs, TXiClientServeur_ &,
    TXiSalle &ASalles, TXiSourceIdentifiant &ASources)
    : TXiClientServeur(u"TXiIdSourceIdentifiant"_s), FClasses(AClasses), FGroupes(AGroupes),
      FMatieres(AMatieres), FProfesseurs(AProfesseurs), FSalles(ASalles), FSources(ASources) {
    // Keep this ahead of the creation of the identifier index, whose order and uniqueness rest on
    // this comparison.
    DefinirComparateurChamp(*this, u"Identifiant"_s, &ComparerIdentifiantsSources);
    // Allows a resource one identifier per source, whether or not the row is marked
    // JamaisRapproche.
    FIndexSourceRessource =
        CreerIndex(true, {u"NumeroSourceIdentifiant"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    // The mode is decided row by row. Two classes with identifier "ab12" in the same source
    // conflict when both rows are indexed; if one has JamaisRapproche set, it stays out of the key
    // and both can exist.
    FIndexIdentifiant =
        CreerIndexAvecMode(AdapterModeIndex<TypeIdSourceIdentifiant>(&JamaisRapprocheFaux),
                           {u"Identifiant"_s, u"NumeroSourceIdentifiant"_s, u"GenreRessource"_s});
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    // The identifier index is not proposed: it starts with the identifier and lacks the rows
    // marked JamaisRapproche, so a search for references through it would miss some.
    for (auto *index : {FIndexSourceRessource, FIndexRessource})
        Referencements().ProposerIndex(*index);
}

void TXiIdSourceIdentifiant_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSourceIdentifiant"_s}, &FSources, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreRessourceSourceIdentifiant>(), false,
                                  {u"NumeroRessource"_s}, u"GenreRessource"_s, false);
}

void TXiIdSourceIdentifiant_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // Each reserved number is paired with its genre, because the same number can be an ordinary
    // row in another genre's table.
    const std::pair<TypeGenreRessourceSourceIdentifiant, uint32_t> reserves[] = {
        {RP_Classe, FClasses.NumeroClasseVide()},
        {RP_Professeur, FProfesseurs.PremierProfesseurReserve()},
        {RP_Matiere, FMatieres.NumeroMatiereVide()},
        {RP_Groupe, FGroupes.NumeroGroupeVide()},
        {RP_Salle, FSalles.NumeroSalleVide()}};
    for (const auto &[genre, numero] : reserves)
        if (numero != 0)
            DeclarerValeurInterditeParGenre(u"NumeroRessource"_s, int32_t(genre), numero);
}

void TXiIdSourceIdentifiant_Base::ValeursParDefautDe(TypeIdSourceIdentifiant &ARecord) const {
    // The order matters: clearing the record after setting the identifier would erase it. The
    // enciphered empty text gives a new row a value that ValeurEnClair can read.
    ViderArticle(&ARecord);
    ARecord.Identifiant = TypeLoginChiffre::Create(QString());
}

TypeModeIndexation
TXiIdSourceIdentifiant_Base::JamaisRapprocheFaux(const TypeIdSourceIdentifiant &ARecord) {
    return ARecord.JamaisRapproche ? TypeModeIndexation::modeNonIndexe
                                   : TypeModeIndexation::modeUnique;
}

uint32_t TXiIdSourceIdentifiant_Base::CreerArticle(const void *ARecord) {
    VerifierDechiffrable(*static_cast<const TypeIdSourceIdentifiant *>(ARecord));
    return TXiClientServeur::CreerArticle(ARecord);
}

bool TXiIdSourceIdentifiant_Base::ModifierArticle(uint32_t ANumero, const void *ARecord) {
    // ARecord is the complete new row, so the identifier is checked even when another field is the
    // one that changes.
    VerifierDechiffrable(*static_cast<const TypeIdSourceIdentifiant *>(ARecord));
    return TXiClientServeur::ModifierArticle(ANumero, ARecord);
}

uint32_t TXiIdSourceIdentifiant::NumeroDeRessource(uint32_t ASource,
                                                   TypeGenreRessourceSourceIdentifiant AGenre,
                                                   uint32_t ARessource) const {
    const TypeIdSourceIdentifiant cle = CleSourceRessource(ASource, AGenre, ARessource);
    return FIndexSourceRessource->NumeroDeCle(&cle);
}

bool TXiIdSourceIdentifiant::ExisteRessource(uint32_t ASource,
                                             TypeGenreRessourceSourceIdentifiant AGenre,
                                             uint32_t ARessource) const {
    // Row numbers start above 0, which stands for "not found" in these lookups.
    return NumeroDeRessource(ASource, AGenre, ARessource) != 0;
}

uint32_t
TXiIdSourceIdentifiant::NumeroDIdentifiant(const TypeLoginChiffre &AIdentifiant, uint32_t ASource,
                                           TypeGenreRessourceSourceIdentifiant AGenre) const {
    // The resource is what is being looked for and is not a field of the identifier index, so the
    // 0 is only a filler.
    TypeIdSourceIdentifiant cle = CleSourceRessource(ASource, AGenre, 0);
    cle.Identifiant = AIdentifiant;
    // The index judges the key as it would a row, and a key it would not hold has nothing to
    // match. Rows marked JamaisRapproche are therefore not found here, though NumeroDeRessource
    // still reaches them.
    if (FIndexIdentifiant->ModeDe(&cle) == TypeModeIndexation::modeNonIndexe) return 0;
    return FIndexIdentifiant->NumeroDeCle(&cle);
}

bool TXiIdSourceIdentifiant::ExisteIdentifiant(uint32_t ASource,
                                               TypeGenreRessourceSourceIdentifiant AGenre,
                                               const TypeLoginChiffre &AIdentifiant) const {
    return NumeroDIdentifiant(AIdentifiant, ASource, AGenre) != 0;
}

uint32_t TXiIdSourceIdentifiant::RessourceDIdentifiant(const QString &AIdentifiant,
                                                       TypeGenreRessourceSourceIdentifiant AGenre,
                                                       uint32_t ASource) const {
    // A row can hold an empty identifier, since ValeursParDefautDe sets one; without this test an
    // empty text could return the resource of such a row.
    if (AIdentifiant.isEmpty()) return 0;
    const uint32_t n = NumeroDIdentifiant(TypeLoginChiffre::Create(AIdentifiant), ASource, AGenre);
    return ChampOu(Get(n), &TypeIdSourceIdentifiant::NumeroRessource);
}

QString TXiIdSourceIdentifiant::IdentifiantDeRessource(uint32_t ARessource,
                                                       TypeGenreRessourceSourceIdentifiant AGenre,
                                                       uint32_t ASource) const {
    const TypeIdSourceIdentifiant *r = Get(NumeroDeRessource(ASource, AGenre, ARessource));
    return r ? r->Identifiant.ValeurEnClair() : QString();
}

TypeLoginChiffre TXiIdSourceIdentifiant::LoginDeRessource(
    uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre, uint32_t ARessource) const {
    // The login is handed over still enciphered, so unlike IdentifiantDeRessource this puts no
    // clear text in the caller's hands.
    const TypeIdSourceIdentifiant *r = Get(NumeroDeRessource(ASource, AGenre, ARessource));
    return r ? r->Identifiant : TypeLoginChiffre::Create(QString());
}

TCardinalDynArray
TXiIdSourceIdentifiant::IdentifiantsDeRessource(uint32_t ARessource,
                                                TypeGenreRessourceSourceIdentifiant AGenre) const {
    // The source is not a field of FIndexRessource, so the 0 filters nothing and the rows of every
    // source come back.
    const TypeIdSourceIdentifiant cle = CleSourceRessource(0, AGenre, ARessource);
    return FIndexRessource->NumerosDeCle(&cle);
}

TCardinalDynArray TXiIdSourceIdentifiant::IdentifiantsDeSource(uint32_t ASource) const {
    // The source is the first field of this index, so its rows lie together. Using it instead of
    // the identifier index also brings back the rows marked JamaisRapproche.
    return NumerosDeChamp(*FIndexSourceRessource, &TypeIdSourceIdentifiant::NumeroSourceIdentifiant,
                          ASource, 1);
}

uint32_t TXiIdSourceIdentifiant::GetNumeroSourceIdentifiant(uint32_t ANumero) const {
    // Number 0 skips the read and takes the same path as a missing row, so callers can pass the
    // result of a failed lookup.
    return ChampOu(ANumero ? Get(ANumero) : nullptr,
                   &TypeIdSourceIdentifiant::NumeroSourceIdentifiant);
}
