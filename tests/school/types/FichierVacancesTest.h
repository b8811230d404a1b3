#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/xml/DomXml.h"
#include "school/types/FichierVacances.h"

#include <QString>

// A holiday file of the tests: the document of a text, or none for an empty text.
class TFichierVacancesTest : public TObjetInterfacable, public IFichierVacances {
    TAV_INTERFACES(TFichierVacancesTest, TObjetInterfacable, IFichierVacances)
public:
    explicit TFichierVacancesTest(const QString &ATexte) : TObjetInterfacable(true) {
        if (ATexte.isEmpty()) return;
        FDocument = CreerDocumentXml();
        if (!FDocument->loadXML(ATexte)) FDocument = nullptr;
    }
    TPtr<IDocumentXml> Document() override { return FDocument; }

private:
    TPtr<IDocumentXml> FDocument;
};

// Zone A of the school year 2017: a spring of the year before (skipped), the summer, the
// three holidays of the year, the next summer, then an autumn of the following year (where
// reading stops) and a period after it. Zone B has two periods of that year, zone C three.
inline const char16_t FichierVacances2017[] = uR"(<vacances_scolaires>
  <libelles>
    <libelle id="ete">Vacances d'été</libelle>
    <libelle id="toussaint">Vacances de la Toussaint</libelle>
    <libelle id="hiver">Vacances d'hiver</libelle>
    <libelle id="printemps">Vacances de printemps</libelle>
    <libelle id="noel"><!-- sans texte --></libelle>
  </libelles>
  <calendrier>
    <zone libelle="A">
      <vacances debut="2017-07-08" fin="2017-09-04" libelle="ete"/>
      <vacances debut="2017-04-15" fin="2017-05-02" libelle="printemps"/>
      <vacances debut="2017-10-21" fin="2017-11-06" libelle="toussaint"/>
      <vacances debut="2018-02-10" fin="2018-02-26" libelle="hiver"/>
      <vacances debut="2018-04-07" fin="2018-04-23" libelle="printemps"/>
      <vacances debut="2018-07-07" fin="2018-09-03" libelle="ete"/>
      <vacances debut="2018-10-20" fin="2018-11-05" libelle="toussaint"/>
      <vacances debut="2017-12-23" fin="2018-01-08" libelle="noel"/>
    </zone>
    <zone libelle="B">
      <vacances debut="2017-07-08" fin="2017-09-04" libelle="ete"/>
      <vacances debut="2018-07-07" fin="2018-09-03" libelle="ete"/>
    </zone>
    <zone libelle="C">
      <vacances debut="2017-07-08" fin="2017-09-05" libelle="ete"/>
      <vacances debut="2017-10-21" fin="2017-11-06" libelle="to&quot;ussaint"/>
      <vacances debut="2018-07-07" fin="2018-09-04" libelle="ete"/>
    </zone>
    <zone libelle="Calédonie">
      <vacances debut="2017-12-15" fin="2018-02-19" libelle="ete"/>
      <vacances debut="2017-10-01" fin="2017-11-10" libelle="printemps"/>
      <vacances debut="2018-04-13" fin="2018-04-30" libelle="toussaint"/>
      <vacances debut="2018-08-17" fin="2018-09-03" libelle="hiver"/>
      <vacances debut="2018-12-14" fin="2019-02-18" libelle="ete"/>
      <vacances debut="2019-04-12" fin="2019-04-29" libelle="toussaint"/>
    </zone>
  </calendrier>
  <exceptionszones>
    <exceptionzone academie="Caen" annee="2016" zone="B"/>
    <exceptionzone academie="Caen" annee="2017" zone="C"/>
    <exceptionzone academie="Rouen" annee="2017" zone="C&quot; or &quot;1&quot;=&quot;1"/>
    <exceptionzone academie="Lille" annee="deux mille" zone="C"/>
  </exceptionszones>
</vacances_scolaires>)";
