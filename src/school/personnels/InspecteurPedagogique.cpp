/*
 * Finds the inspectors by name, by login record, by title or by town, and declares their links to
 * the tables of logins, titles and coordinates. Links stored in the inspector's row are searched
 * through an index each. The town is not in that row but in the coordinates it points to, so
 * questions about towns read the whole table and follow the link for each inspector.
 */
#include "school/personnels/InspecteurPedagogique.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// The three linked tables are held by reference and must outlive this one.
TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant &AAuthentifiants,
                                                             TXiCivilite &ACivilites,
                                                             TXiCoordonnees &ACoordonnees)
    : TXiClientServeur(u"TXiInspecteurPedagogique"_s), FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites), FCoordonnees(ACoordonnees) {
    // Name and first name together are unique, so two inspectors may share a name if their first
    // names differ.
    FIndexNomPrenom = CreerIndex(true, {u"Nom"_s, u"Prenom"_s});
    FIndexExtraitNomPrenom = CreerIndex(false, {u"!EstExtrait"_s, u"Nom"_s, u"Prenom"_s});
    FIndexNomPrenomSansCasse = CreerIndex(false, {u"Nom^"_s, u"Prenom^"_s});
    FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"_s});
    FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"_s});
    FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"_s});
    FIndexAuthentifiantImportENT = CreerIndex(false, {u"NumeroAuthentifiantImportENT"_s});
    FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"_s});
    FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"_s});
    // The six indexes on link columns are offered to the referencing, one for each link declared
    // in DeclarerReferencements.
    for (auto *index : {FIndexAuthentifiant, FIndexAuthentifiantCAS, FIndexAuthentifiantENT,
                        FIndexAuthentifiantImportENT, FIndexCivilite, FIndexCoordonnees})
        Referencements().ProposerIndex(*index);
}

void TXiInspecteurPedagogique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Four columns lead to the same table of logins, and each is declared as a link of its own.
    // The last argument is not the same for all of them: check it for the column concerned before
    // copying a line.
    DeclarerReferencement({u"NumeroAuthentifiant"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantENT"_s}, &FAuthentifiants, false);
    DeclarerReferencement({u"NumeroAuthentifiantCAS"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroAuthentifiantImportENT"_s}, &FAuthentifiants, true);
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroCoordonnees"_s}, &FCoordonnees, true);
}

void TXiInspecteurPedagogique::ValeursParDefautDe(TypeInspecteurPedagogique &ARecord) const {
    ViderArticle(&ARecord);
    // Must follow the clearing, which would reset it.
    ARecord.EstExtrait = true;
}

// Looks at the NumeroAuthentifiant column alone. An inspector who holds login 7 only as
// NumeroAuthentifiantCAS is not found here for 7, but by the CAS method; the ENT and ImportENT
// columns work the same way.
TCardinalDynArray
TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiant(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant,
                          AAuthentifiant);
}

TCardinalDynArray
TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantCAS(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantCAS,
                          &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, AAuthentifiant);
}

TCardinalDynArray
TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantENT(uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantENT,
                          &TypeInspecteurPedagogique::NumeroAuthentifiantENT, AAuthentifiant);
}

TCardinalDynArray TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantImportENT(
    uint32_t AAuthentifiant) const {
    return NumerosDeChamp(*FIndexAuthentifiantImportENT,
                          &TypeInspecteurPedagogique::NumeroAuthentifiantImportENT, AAuthentifiant);
}

TCardinalDynArray
TXiInspecteurPedagogique::InspecteursAvecNumeroCivilite(uint32_t ACivilite) const {
    return NumerosDeChamp(*FIndexCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ACivilite);
}

// The key is a blank row with the two names filled, which suits both indexes passed below: the
// exact one and the one that ignores case.
uint32_t TXiInspecteurPedagogique::TrouverNumero(const QString &ANom, const QString &APrenom,
                                                 bool AApproche) const {
    TypeInspecteurPedagogique cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return TUtilRechercheArticle<TypeInspecteurPedagogique>::TrouverNumeroDIndex(
        cle, *FIndexNomPrenom, *FIndexNomPrenomSansCasse, AApproche);
}

TypeListeCardinal TXiInspecteurPedagogique::NumerosDeNomEtPrenomSansCaracteres(
    const QString &ANom, const QString &APrenom, const QString &ACaracteres) const {
    // The leading :: calls the free function. Without it the name would mean this method, which
    // does not take the table as an argument.
    return ::NumerosDeNomEtPrenomSansCaracteres(*this, ANom, APrenom, ACaracteres);
}

// A missing inspector gives coordinates number 0, and a number without row gives the default
// coordinates, so callers need no test of their own.
TypeCoordonnees TXiInspecteurPedagogique::CoordonneesDeInspecteur(uint32_t ANumero) const {
    return LigneOuParDefaut(FCoordonnees,
                            ChampOu(Get(ANumero), &TypeInspecteurPedagogique::NumeroCoordonnees));
}

uint32_t TXiInspecteurPedagogique::NumeroVilleDeInspecteur(uint32_t ANumero) const {
    return CoordonneesDeInspecteur(ANumero).NumeroVille;
}

// Inspectors without coordinates are compared too, with the town of the default coordinates.
TypeListeCardinal TXiInspecteurPedagogique::InspecteursDeVille(uint32_t AVille) const {
    TypeListeCardinal r;
    for (const uint32_t n : TousLesNumeros())
        if (NumeroVilleDeInspecteur(n) == AVille) r.Add(n);
    return r;
}

// The list holds each inspector once.
int32_t TXiInspecteurPedagogique::NombreInspecteursDeVille(uint32_t AVille) const {
    // The list is built anew at each call, so counting costs a full reading of the table.
    return InspecteursDeVille(AVille).Count();
}
