/*
 * Lays out a guardian's stored record and declares the classes that convert it to and from
 * TypeResponsable. Four row structs cover four ranges of base versions, each followed by the field
 * list that describes it. Each struct has its own adapter class, and the four adapters share one
 * article type, so a guardian has the same shape whatever version its base has. Rows come in
 * through ConvertirDepuisNet on all four, while ConvertirVersNet is declared on the current
 * adapter alone. The instantiator at the end gives the table object for a base.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/eleves/ModificationSiecle.h"
#include "school/familles/Responsable.h"

#include <QString>

#include <cstdint>

// "RESPONSABLE": the pupils' guardians. The extraction mark is never stored: a guardian read
// from the file (flag 0) is marked extracted. Both logins are required, the other references
// optional; the national identifier is copied as it is.
struct TypeNetResponsable {
    uint32_t Ident;
    QString Nom;
    QString NomDeNaissance;
    QString Prenoms;
    TDateTime DateNaissance;
    QString NumeroInsee;
    uint32_t IdentSituation;
    uint32_t IdentCivilite;
    uint32_t IdentProfession;
    uint32_t IdPrv;
    bool DestinataireInfosGenerales;
    // The three counts are unsigned, so no negative value can stand for an unknown count.
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    // Bases below 26 carry IdentVeziDaz at this place, between IdentCoordonnees and IdentSconet;
    // the three newer layouts use this name.
    uint32_t IdentO365;
    uint32_t IdentSconet;
    TDateTime DateImportSiecle;
    // This type comes from the school model and is used by all four row structs. A change to it
    // therefore alters the older layouts too, which have to go on matching bases already written.
    TypeModificationsSiecleResponsable ModificationsSiecle;
    bool InterdictionReponseMessage;
    // Present in this layout alone. A further field would call for one more struct to keep the
    // layout of bases written until then, as the three structs below do for theirs.
    bool EstMembreDuCA;
};
// Names the 25 fields one for one, in declaration order. A field added, removed or moved in the
// struct needs the same change here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetResponsable, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenoms),
                             TAV_CHAMP(DateNaissance), TAV_CHAMP(NumeroInsee),
                             TAV_CHAMP(IdentSituation), TAV_CHAMP(IdentCivilite),
                             TAV_CHAMP(IdentProfession), TAV_CHAMP(IdPrv),
                             TAV_CHAMP(DestinataireInfosGenerales), TAV_CHAMP(NbEnfantsACharge),
                             TAV_CHAMP(NbEnfantsSecondDegre), TAV_CHAMP(NbEnfantsEtablissement),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentO365), TAV_CHAMP(IdentSconet),
                             TAV_CHAMP(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
                             TAV_CHAMP(InterdictionReponseMessage), TAV_CHAMP(EstMembreDuCA))

// From 27 to 2017: no birth date, INSEE number nor board membership; a kiosk identifier,
// never read.
struct TypeNetResponsableAvant2017 {
    uint32_t Ident;
    QString Nom;
    // The birth name can be read from rows of this layout and of the current one; the two older
    // structs have no field for it.
    QString NomDeNaissance;
    QString Prenoms;
    uint32_t IdentSituation;
    uint32_t IdentCivilite;
    uint32_t IdentProfession;
    uint32_t IdPrv;
    bool DestinataireInfosGenerales;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    uint32_t IdentO365;
    uint32_t IdentSconet;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleResponsable ModificationsSiecle;
    // Kept although its value is not taken, because the struct has to describe the row as it was
    // written. It sits before InterdictionReponseMessage, not at the end.
    QString IDKiosque;
    bool InterdictionReponseMessage;
};
// 23 entries: the current 25 less the three missing fields, plus IDKiosque.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetResponsableAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenoms),
                             TAV_CHAMP(IdentSituation), TAV_CHAMP(IdentCivilite),
                             TAV_CHAMP(IdentProfession), TAV_CHAMP(IdPrv),
                             TAV_CHAMP(DestinataireInfosGenerales), TAV_CHAMP(NbEnfantsACharge),
                             TAV_CHAMP(NbEnfantsSecondDegre), TAV_CHAMP(NbEnfantsEtablissement),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentO365), TAV_CHAMP(IdentSconet),
                             TAV_CHAMP(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
                             TAV_CHAMP(IDKiosque), TAV_CHAMP(InterdictionReponseMessage))

// 26: no birth name nor reply ban; the partner identifier before the kiosk one.
struct TypeNetResponsableAvant27 {
    uint32_t Ident;
    QString Nom;
    QString Prenoms;
    uint32_t IdentSituation;
    uint32_t IdentCivilite;
    uint32_t IdentProfession;
    uint32_t IdPrv;
    bool DestinataireInfosGenerales;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    uint32_t IdentO365;
    uint32_t IdentSconet;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleResponsable ModificationsSiecle;
    // Last but one here and last in the layout below. Its value is used on reading, unlike that of
    // IDKiosque after it.
    QString IDPartenaire;
    QString IDKiosque;
};
// 22 entries: the 23 of the layout from 27, less NomDeNaissance and InterdictionReponseMessage,
// plus IDPartenaire.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetResponsableAvant27, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenoms), TAV_CHAMP(IdentSituation),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(IdentProfession), TAV_CHAMP(IdPrv),
                             TAV_CHAMP(DestinataireInfosGenerales), TAV_CHAMP(NbEnfantsACharge),
                             TAV_CHAMP(NbEnfantsSecondDegre), TAV_CHAMP(NbEnfantsEtablissement),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentO365), TAV_CHAMP(IdentSconet),
                             TAV_CHAMP(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
                             TAV_CHAMP(IDPartenaire), TAV_CHAMP(IDKiosque))

// Below 26: the cloud account under its older name, no kiosk identifier.
struct TypeNetResponsableAvant26 {
    uint32_t Ident;
    QString Nom;
    QString Prenoms;
    uint32_t IdentSituation;
    uint32_t IdentCivilite;
    uint32_t IdentProfession;
    uint32_t IdPrv;
    bool DestinataireInfosGenerales;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t IdentAuthentifiant;
    uint32_t IdentAuthentifiantENT;
    uint32_t IdentAuthentifiantCAS;
    uint32_t IdentAuthentifiantImportENT;
    uint32_t IdentCoordonnees;
    // Same type and same place as IdentO365 in the newer structs, but a conversion written against
    // that name does not compile for this one.
    uint32_t IdentVeziDaz;
    uint32_t IdentSconet;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleResponsable ModificationsSiecle;
    QString IDPartenaire;
};
// 21 entries: the list above without IDKiosque, and with IdentVeziDaz in place of IdentO365.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetResponsableAvant26, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenoms), TAV_CHAMP(IdentSituation),
                             TAV_CHAMP(IdentCivilite), TAV_CHAMP(IdentProfession), TAV_CHAMP(IdPrv),
                             TAV_CHAMP(DestinataireInfosGenerales), TAV_CHAMP(NbEnfantsACharge),
                             TAV_CHAMP(NbEnfantsSecondDegre), TAV_CHAMP(NbEnfantsEtablissement),
                             TAV_CHAMP(IdentAuthentifiant), TAV_CHAMP(IdentAuthentifiantENT),
                             TAV_CHAMP(IdentAuthentifiantCAS),
                             TAV_CHAMP(IdentAuthentifiantImportENT), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(IdentVeziDaz), TAV_CHAMP(IdentSconet),
                             TAV_CHAMP(DateImportSiecle), TAV_CHAMP(ModificationsSiecle),
                             TAV_CHAMP(IDPartenaire))

class TNetResponsable : public TNetViVurType<TypeResponsable, TypeNetResponsable> {
    // The macro names TNetViVur as the parent, not the template that is the direct base; the other
    // adapters do the same.
    TAV_CLASSE(TNetResponsable, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // The row is read-only and the result goes out through AArticle, since nothing is returned.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetResponsable &ANet,
                            TypeResponsable &AArticle, uint8_t AFlag) override;
    // ANumero comes in beside the article; the reading direction has no such argument.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeResponsable &AArticle,
                          TypeNetResponsable &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Adapter for rows written from 27 until the current layout came in. It declares the reading
// direction only.
class TNetResponsableAvant2017
    : public TNetViVurTypeAncien<TypeResponsable, TypeNetResponsableAvant2017> {
    TAV_CLASSE(TNetResponsableAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // ANet has no source for the birth date, the INSEE number or the board membership, so these
    // cannot come from the row.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetResponsableAvant2017 &ANet,
                            TypeResponsable &AArticle, uint8_t AFlag) override;
};

// 25 and 26 hand their partner identifier to the table's action.
class TNetResponsableAvant27
    : public TNetViVurTypeAncien<TypeResponsable, TypeNetResponsableAvant27> {
    TAV_CLASSE(TNetResponsableAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Takes its own row type because the birth name and the reply ban have no member here, while
    // IDPartenaire does.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetResponsableAvant27 &ANet,
                            TypeResponsable &AArticle, uint8_t AFlag) override;
};

// Adapter for the oldest layout, again for reading only. It is kept apart from the one above
// because the cloud account has another member name and the kiosk field is absent.
class TNetResponsableAvant26
    : public TNetViVurTypeAncien<TypeResponsable, TypeNetResponsableAvant26> {
    TAV_CLASSE(TNetResponsableAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // The cloud account has to be taken from IdentVeziDaz here, and IDPartenaire is the row's last
    // field.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetResponsableAvant26 &ANet,
                            TypeResponsable &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, from 11 in a Dorvane base, always in the others;
// enciphered from 27; the partner identifiers of 25 and 26 recovered.
struct TInstanciateurResponsable {
    // Static, so no object is needed. The base is passed in because both the minimum version and
    // the layout depend on it: a base at 25 has rows of TypeNetResponsableAvant26, one at 26 of
    // TypeNetResponsableAvant27, and one at 27 of TypeNetResponsableAvant2017.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
