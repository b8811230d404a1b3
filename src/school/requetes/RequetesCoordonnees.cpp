/*
 * Turns a stored contact record into the address, telephone and web details that callers need.
 * Each public method reads the record by number through LireOuVide, so an unknown number gives
 * blank details instead of an error. The address method also resolves the numbers of the town,
 * province, country and department into readable text.
 */
#include "school/requetes/RequetesCoordonnees.h"

#include "school/lieux/Coordonnees.h"

using namespace Qt::StringLiterals;

namespace {
// The cleared record for a missing row, not the table's default one, whose mobile carries
// the base's prefix.
TypeCoordonnees LireOuVide(const TXiCoordonnees &ATable, uint32_t ANumero) {
    // Returned by value, so callers work on their own copy and not on a pointer into the table.
    if (const TypeCoordonnees *r = ATable.Get(ANumero)) return *r;
    return TypeCoordonnees{};
}

// Through the display forms, as prints show them: the setters keep the digits.
TypeTelephone Reconstruit(const TypeTelephone &ATelephone) {
    TypeTelephone t;
    t.SetIndicatif(ATelephone.IndicatifFormate());
    t.SetNumero(ATelephone.NumeroFormate());
    return t;
}
} // namespace

TRequetesCoordonnees::TRequetesCoordonnees(TXiCoordonnees &ACoordonnees, TXiVille &AVilles,
                                           TXiPays &APays, TXiDepartement &ADepartements,
                                           TXiProvince &AProvinces)
    : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements),
      FProvinces(AProvinces) {}

TypeInfosAdresse TRequetesCoordonnees::InfosAdresse(uint32_t ACoordonnees) const {
    const TypeCoordonnees c = LireOuVide(FCoordonnees, ACoordonnees);
    TypeInfosAdresse r;
    r.Adresse1 = c.Adresse1;
    r.Adresse2 = c.Adresse2;
    r.Adresse3 = c.Adresse3;
    r.Adresse4 = c.Adresse4;
    r.CodePostal = c.CodePostal;
    r.NumeroVille = c.NumeroVille;
    r.NumeroPays = c.NumeroPays;
    r.NumeroProvince = c.NumeroProvince;
    r.AdressePrivee = c.AdressePrivee;
    r.CourrierPapierAutorise = c.CourrierPapierAutorise;
    // The pointer is kept because the town also supplies a department further down. If a town,
    // province or country is not found, its text stays empty while its number is still passed on.
    const TypeVille *ville = FVilles.Get(c.NumeroVille);
    if (ville) r.Ville = ville->Libelle;
    // A province with a code shows as "Name (Code)", one without shows its name alone. Passing
    // both texts to a single arg call keeps a percent sign in the name from being taken for a
    // placeholder.
    if (const TypeProvince *province = FProvinces.Get(c.NumeroProvince))
        r.Province = province->Code.isEmpty() ? province->Libelle
                                              : u"%1 (%2)"_s.arg(province->Libelle, province->Code);
    if (const TypePays *pays = FPays.Get(c.NumeroPays)) r.Pays = pays->Nom;
    // The record's own department wins over the town's: with 0 in the record and 13 for the town
    // the result is 13, and without a town it is 0. The code below is looked up from this resolved
    // number.
    r.NumeroDepartement = c.NumeroDepartement != 0 ? c.NumeroDepartement
                          : ville                  ? ville->NumeroDepartement
                                                   : 0;
    if (const TypeDepartement *departement = FDepartements.Get(r.NumeroDepartement))
        r.CodeDepartement = departement->Code;
    return r;
}

TypeInfosTelephone TRequetesCoordonnees::InfosTelephone(uint32_t ACoordonnees) const {
    const TypeCoordonnees c = LireOuVide(FCoordonnees, ACoordonnees);
    TypeInfosTelephone r;
    r.TelephoneFixe = Reconstruit(c.TelephoneFixe);
    // The mobile number is handed over as two formatted texts, whereas the other two telephones
    // are rebuilt as TypeTelephone values.
    r.IndicatifTelPortable = c.TelephonePortable.IndicatifFormate();
    r.NumeroTelPortable = c.TelephonePortable.NumeroFormate();
    r.AutreTelephone = Reconstruit(c.AutreTelephone);
    r.SMSAutorise = c.SMSAutorise;
    return r;
}

TypeInfosWeb TRequetesCoordonnees::InfosWeb(uint32_t ACoordonnees) const {
    const TypeCoordonnees c = LireOuVide(FCoordonnees, ACoordonnees);
    // The values are matched by position, so their order must follow the fields of TypeInfosWeb.
    return TypeInfosWeb{c.Email, c.SiteInternet, c.EmailAutorise};
}
