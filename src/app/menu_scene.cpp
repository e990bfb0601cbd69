/*
 * Builds the menu scene in one pass: a canvas with its panels, the links between them, then the
 * world clock and the ad controller. The home hub comes first because the other panels take its
 * panel or are linked to it. References returned by the builders are then stored in one another,
 * so each link is made only after both of its ends exist.
 */
#include "app/menu_scene.h"

#include "ads/ads_controller_builder.h"
#include "daily/daily_reward.h"
#include "daily/daily_reward_builder.h"
#include "daily/world_time.h"
#include "data/shared_content.h"
#include "drivers/driver_agency_panel.h"
#include "engine/ui/builders.h"
#include "garage/garage_panel.h"
#include "home/company_builder.h"
#include "home/company_control.h"
#include "home/home.h"
#include "home/home_builder.h"
#include "home/select_panel_builder.h"
#include "home/select_panel_manager.h"
#include "home/setting_builder.h"
#include "home/setting_manager.h"
#include "jobs/jobs_builder.h"
#include "jobs/jobs_control.h"

namespace app {

void BuildMenuScene(engine::Scene& scene) {
  const data::GameResource& resource = data::SharedGameResource();
  engine::GameObject& canvas = engine::ui::CreateCanvas(scene, "Canvas");

  // Drawn in this order: full screens, then the panels opened over the hub,
  // then the profile panel, which the company card opens over itself.
  home::HomeScreen hub = home::BuildHome(canvas, resource);
  engine::GameObject& homePanel = *hub.panel;
  jobs::JobsControl& jobs = jobs::BuildJobsPanel(canvas, homePanel, resource);
  engine::GameObject& garage = garage::BuildGaragePanel(canvas, homePanel);
  engine::GameObject& drivers = drivers::BuildDriverAgencyPanel(canvas, homePanel);
  engine::GameObject& daily = daily::BuildDailyRewardPanel(canvas, homePanel);
  home::SettingManager& settings = home::BuildSettingPanel(canvas);
  home::SelectPanelManager& profile = home::BuildSelectPanel(canvas, homePanel, resource);
  home::CompanyControl& company = home::BuildCompanyPanel(canvas, profile.Object(), resource);
  // The company panel takes the profile's object as an argument, so the profile has to be built
  // first. Moving it to the end afterwards is what gives it the last place in the drawing order.
  profile.Object().SetAsLastSibling();
  hub.home->selectInfoPanel = &profile.Object();
  profile.companyControl = &company;

  home::LinkHomeMenus(hub, {.jobs = &jobs.Object(),
                            .garage = &garage,
                            .drivers = &drivers,
                            .company = &company.Object(),
                            .settings = &settings.Object(),
                            .daily = &daily});

  daily::DailyReward& calendar = daily::FindDailyReward(canvas);
  // Copies hub.home into the callback instead of referring to hub, which is a local and gone once
  // this function returns.
  calendar.home.SetProfilUI = [home = hub.home] { home->SetProfilUI(); };
  // The calendar gets its own copy of the list, indexed by truck number. Models added to the hub's
  // list later would not reach it.
  calendar.truckModifieds = hub.home->trucks;

  scene.CreateObject("WorldTime").AddComponent<daily::WorldTime>();
  ads::BuildAdsController(scene);
}

}  // namespace app
